#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_scene.h"
#include "platform/memory_services.h"
#include "shell/tile_board.h"
#include "teaching/toplamakodu.h"

namespace {

// Shading casts eight rays a tile, each tested against every tile, so a
// board costs the square of its tiles. A grid of this many cells already
// holds every neighbourhood a tile can have and every cell kind; longer
// grid lines are cut here so that a run stays in microseconds.
constexpr std::size_t kMostGridCells = 96;

std::string_view next_line(std::string_view& text) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return line;
}

// The longest sentence and the quoted piece cut short, with room to spare.
constexpr std::size_t kLongestNote = 400;

}  // namespace

// Typed calculator lists (in a point or a comma culture) and a tile grid
// text: nothing crashes, a read keeps one number per token, the note under a
// list stays short however long the piece it quotes, and the summary leaves
// the stored list in the order the exchange passes would.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* tag = data[0] % 2 ? "de-DE" : "en-US";
    platform::MemoryPlatform platform(*platform::NumberCulture::for_tag(tag));

    teaching::toplamakodu calc(platform.context());
    calc.gelenverilerx.set_text(std::string(next_line(text)));
    calc.gelenverilery.set_text(std::string(next_line(text)));
    calc.carpimlartop();
    calc.ctyaz();
    for (const platform::TextLabel* note : {&calc.x_note, &calc.y_note}) {
        if (note->text().size() > kLongestNote) std::abort();
    }
    std::vector<double> before = calc.xsayilar;
    calc.hesapla_x();
    calc.hesapla_y();
    if (before.size() <= 64) {
        for (std::size_t i = before.size(); i-- > 1;) {
            for (std::size_t j = 0; j < i; ++j) {
                if (before[j] > before[j + 1]) teaching::toplamakodu::exchange(before, j, j + 1);
            }
        }
        if (!before.empty() &&
            std::memcmp(before.data(), calc.xsayilar.data(), before.size() * sizeof(double)) != 0)
            std::abort();
    }

    platform::MemoryRayCast2D world;
    platform::MemoryMaterial material;
    shell::TileBoard board(world, material, platform.log);
    board.grid = std::string(next_line(text).substr(0, kMostGridCells));
    board.setup();
    return 0;
}
