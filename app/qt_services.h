#pragma once

#include <QLocale>
#include <QLoggingCategory>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/advertising.h"
#include "platform/data_folder.h"
#include "platform/diagnostic_log.h"
#include "platform/number_culture.h"
#include "platform/random_source.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/system.h"

Q_DECLARE_LOGGING_CATEGORY(hypotestLog)

namespace app {

// Stored settings over QSettings; integers and texts live in groups of their
// own so that one key may hold one of each.
class QtSettings : public platform::Settings {
  public:
    // An empty file name means the user's own settings of the app.
    explicit QtSettings(const QString& file);
    std::optional<int> get_int(std::string_view key) const override;
    void set_int(std::string_view key, int value) override;
    std::optional<std::string> get_text(std::string_view key) const override;
    void set_text(std::string_view key, std::string_view value) override;
    // Told of every value stored, by its key, once it is stored.
    void on_change(std::function<void(std::string_view key)> hook) { on_change_ = std::move(hook); }

  private:
    void changed(std::string_view key) const {
        if (on_change_) on_change_(key);
    }

    std::unique_ptr<QSettings> settings_;
    std::function<void(std::string_view)> on_change_;
};

// The app's data location, made on first use.
class QtDataFolder : public platform::DataFolder {
  public:
    explicit QtDataFolder(QString override_path = {});
    std::string path() const override { return path_; }

  private:
    std::string path_;
};

// Diagnostic lines go to the "hypotest" logging category; the last ones stay
// readable for the app's own tests.
class QtLog : public platform::DiagnosticLog {
  public:
    void write(std::string_view line) override;
    // A fault of the app itself (a layout's bad binding), at warning level.
    void warn(const QString& text);
    const QStringList& lines() const { return lines_; }
    // Lines written so far, the dropped ones included.
    std::size_t written() const { return written_; }

  private:
    void keep(const QString& text);

    QStringList lines_;
    std::size_t written_ = 0;
};

// The device language's name as the first start and the automatic language
// choice read it: "German", "Chinese", "French".
std::string system_language_of(const QLocale& locale);

class QtSystem : public platform::System {
  public:
    platform::OperatingSystem operating_system() const override;
    std::string system_language() const override;
    void open_link(std::string_view url) override;
    void open_folder(std::string_view path) override;
    void copy_text(std::string_view text) override;
    std::string pasted_text() const override;
    void quit() override;
    // Down in this frame: held now, or pressed since the last frame ended,
    // so a tap shorter than a frame still counts.
    bool back_key_down() const override { return held_ || pressed_in_frame_; }
    // Linux and Android both say it in /proc/meminfo.
    std::optional<std::uint64_t> available_memory() const override;

    void back_pressed() { held_ = pressed_in_frame_ = true; }
    void back_released() { held_ = false; }
    void frame_ended() { pressed_in_frame_ = false; }

  private:
    bool held_ = false;
    bool pressed_in_frame_ = false;
};

class QtRandom : public platform::RandomSource {
  public:
    int uniform_int(int low, int high) override;
};

// The advertising service stand-in: a local banner at the bottom of the
// window that never contacts anything. Interstitials never finish loading.
class StandInAdvertising : public platform::AdvertisingService {
  public:
    struct State {
        int alive = 0;
        int shown = 0;
        QString unit;
        QStringList events;  // "created", "shown", "destroyed", in order
        std::function<void()> changed;
    };
    StandInAdvertising();
    std::unique_ptr<platform::BannerView> create_banner(std::string_view unit_id,
                                                        platform::BannerSize size,
                                                        platform::BannerPosition position) override;
    std::unique_ptr<platform::InterstitialAd> create_interstitial(
        std::string_view unit_id) override;
    State& state() { return *state_; }

  private:
    std::shared_ptr<State> state_;
};

// The shipped resources (text tables, grids, flags) packaged into the app
// under kResourcePrefix, from the repository's one copy in resources/.
class QtResources : public platform::Resources {
  public:
    static constexpr std::string_view kResourcePrefix = ":/shipped/";
    std::optional<std::string> read(std::string_view name) const override;
    bool exists(std::string_view name) const override;
};

// The number culture: the system locale's, unless the setting names another.
inline constexpr std::string_view kCultureSettingKey = "number_culture";
platform::NumberCulture culture_for(const platform::Settings& settings);

}  // namespace app
