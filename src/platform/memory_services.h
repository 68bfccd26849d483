#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/advertising.h"
#include "platform/data_folder.h"
#include "platform/diagnostic_log.h"
#include "platform/files.h"
#include "platform/number_culture.h"
#include "platform/object_directory.h"
#include "platform/random_source.h"
#include "platform/resources.h"
#include "platform/screen_context.h"
#include "platform/screens.h"
#include "platform/settings.h"
#include "platform/system.h"

namespace platform {

// In-memory services, for tests and the command-line workbench.

class MemorySettings : public Settings {
  public:
    std::optional<int> get_int(std::string_view key) const override;
    void set_int(std::string_view key, int value) override;
    std::optional<std::string> get_text(std::string_view key) const override;
    void set_text(std::string_view key, std::string_view value) override;

  private:
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
};

class FixedDataFolder : public DataFolder {
  public:
    explicit FixedDataFolder(std::string path) : path_(std::move(path)) {}
    std::string path() const override { return path_; }

  private:
    std::string path_;
};

// Files kept in memory, under the same name rules as the disk. For fault
// injection a write can be made to fail part-way: the file then keeps its old
// content, as the disk's atomic replacement keeps it.
class MemoryFiles : public Files {
  public:
    ReadResult read(std::string_view name) const override;
    std::optional<std::uintmax_t> size(std::string_view name) const override;
    bool write_text(std::string_view name, std::string_view text) override;
    bool write_texts(std::span<const FileText> files, WriteFailure* failed) override;
    CreateStatus create_text(std::string_view name, std::string_view text,
                             WriteFailure* failed) override;
    std::vector<std::string> list_names() const override;
    LockStatus lock() override;
    void unlock() override { --lock_depth_; }

    // Every write after the next `count` successful ones fails; a write of
    // several files counts each file and changes nothing when one fails.
    void fail_after_writes(int count) { writes_left_ = count; }
    void stop_failing() { writes_left_.reset(); }
    // Names written successfully, in order.
    const std::vector<std::string>& written() const { return written_; }
    // Reading this name reports an unreadable file.
    void make_unreadable(std::string name) { unreadable_.insert(std::move(name)); }
    // Taking the lock fails while set, as when another process holds it.
    void hold_lock_elsewhere(bool held) { held_elsewhere_ = held; }
    int lock_depth() const { return lock_depth_; }

  private:
    bool take_write();

    std::map<std::string, std::string, std::less<>> files_;
    std::set<std::string, std::less<>> unreadable_;
    std::optional<int> writes_left_;
    std::vector<std::string> written_;
    bool held_elsewhere_ = false;
    int lock_depth_ = 0;
};

class MemoryLog : public DiagnosticLog {
  public:
    void write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

// A fixed screen order. Loads are recorded in order and move the current
// screen at once.
class MemoryScreens : public Screens {
  public:
    explicit MemoryScreens(std::vector<std::string> order, int current = 0)
        : order_(std::move(order)), current_(current) {}
    void load(std::string_view name) override;
    void load(int number) override;
    std::string current_name() const override;
    int current_number() const override { return current_; }
    int count() const override { return static_cast<int>(order_.size()); }
    // Every load asked for, by name (a number is recorded as its screen's name).
    const std::vector<std::string>& loads() const { return loads_; }

  private:
    std::vector<std::string> order_;
    int current_;
    std::vector<std::string> loads_;
};

class MemorySystem : public System {
  public:
    OperatingSystem operating_system() const override { return os; }
    std::string system_language() const override { return language; }
    void open_link(std::string_view url) override { opened_links.emplace_back(url); }
    void open_folder(std::string_view path) override { opened_folders.emplace_back(path); }
    void copy_text(std::string_view text) override { clipboard = text; }
    std::string pasted_text() const override { return clipboard; }
    void quit() override { quit_requested = true; }
    bool back_key_down() const override { return back_down; }
    std::optional<std::uint64_t> available_memory() const override;

    OperatingSystem os = OperatingSystem::Linux;
    std::string language = "English";
    bool back_down = false;
    bool quit_requested = false;
    std::vector<std::string> opened_links;
    std::vector<std::string> opened_folders;
    std::string clipboard;
    // The memory free, as a test sets it; nullopt: the device does not say.
    std::optional<std::uint64_t> memory_available;
    // Asks the device itself instead (the command line).
    bool memory_of_device = false;
};

class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(unsigned seed = 1) : engine_(seed) {}
    int uniform_int(int low, int high) override;

  private:
    std::mt19937 engine_;
};

// Counts the banners and interstitials alive, and what was done to them.
class MemoryAdvertising : public AdvertisingService {
  public:
    struct Counts {
        int banners_created = 0;
        int banners_alive = 0;
        int banners_shown = 0;
        int interstitials_created = 0;
        int interstitials_shown = 0;
    };
    std::unique_ptr<BannerView> create_banner(std::string_view unit_id, BannerSize size,
                                              BannerPosition position) override;
    std::unique_ptr<InterstitialAd> create_interstitial(std::string_view unit_id) override;
    const Counts& counts() const { return *counts_; }
    // When true, interstitials report loaded as soon as they are asked to load.
    bool loads_instantly = false;

  private:
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

// Services a host brings in place of the in-memory ones.
struct OwnServices {
    Settings* settings = nullptr;
    DataFolder* data_folder = nullptr;
    DiagnosticLog* log = nullptr;
    Screens* screens = nullptr;
    Files* files = nullptr;
    System* system = nullptr;
    const Resources* resources = nullptr;
    // A host that keeps nothing of the user's work between screens (a
    // one-shot command): no screen memory.
    bool without_memory = false;
};

// Every service in memory, and the screen context over them.
class MemoryPlatform {
  public:
    explicit MemoryPlatform(NumberCulture culture = NumberCulture::invariant(),
                            std::string data_folder = "/data/hypotest",
                            std::vector<std::string> screen_order = {"ana2"});
    MemoryPlatform(const MemoryPlatform&) = delete;
    MemoryPlatform& operator=(const MemoryPlatform&) = delete;

    ScreenContext& context() { return context_; }
    // A context over these services with the host's own in place of some:
    // context_with({.settings = &disk_settings, .files = &disk_files}).
    ScreenContext context_with(const OwnServices& own);

    MemorySettings settings;
    FixedDataFolder folder;
    MemoryLog log;
    NumberCulture culture;
    ObjectDirectory objects;
    MemoryScreens screens;
    MemorySystem system;
    SeededRandom random;
    MemoryAdvertising adverts;
    MemoryFiles files;
    MemoryResources resources;
    ScreenMemory memory;

  private:
    ScreenContext context_;
};

}  // namespace platform
