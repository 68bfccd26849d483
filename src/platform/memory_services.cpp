/*
 * Keeps settings, files, screens, adverts and random numbers in memory and records what is done to
 * them, so a caller can look at the effects afterwards. MemoryPlatform owns one of each service
 * and hands them out together as a ScreenContext, in which context_with can put a host's own
 * services instead. File writes all go through write_texts, which checks the whole batch before it
 * stores anything. Advert views share one Counts object with the service that made them.
 */
#include "platform/memory_services.h"

#include "platform/memory_need.h"

namespace platform {

std::optional<int> MemorySettings::get_int(std::string_view key) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? std::nullopt : std::optional<int>(it->second);
}

void MemorySettings::set_int(std::string_view key, int value) {
    ints_[std::string(key)] = value;
}

std::optional<std::string> MemorySettings::get_text(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

void MemorySettings::set_text(std::string_view key, std::string_view value) {
    texts_[std::string(key)] = std::string(value);
}

void MemoryScreens::load(std::string_view name) {
    // Recorded even when no screen has this name; the current screen then stays as it was. If the
    // order holds a name twice, the last one becomes current.
    loads_.emplace_back(name);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (order_[i] == name) current_ = static_cast<int>(i);
    }
}

void MemoryScreens::load(int number) {
    // A number outside the order changes nothing and, unlike an unknown name, is not recorded.
    if (number < 0 || number >= count()) return;
    current_ = number;
    loads_.push_back(order_[static_cast<std::size_t>(number)]);
}

std::string MemoryScreens::current_name() const {
    if (current_ < 0 || current_ >= count()) return {};
    return order_[static_cast<std::size_t>(current_)];
}

ReadResult MemoryFiles::read(std::string_view name) const {
    // Checked before the lookup, so a name marked unreadable reports Unreadable even when no such
    // file is kept.
    if (file_name_problem(name) || unreadable_.contains(name))
        return {ReadResult::Status::Unreadable, {}};
    auto it = files_.find(name);
    if (it == files_.end()) return {ReadResult::Status::Absent, {}};
    if (it->second.size() > kMaxReadBytes) return {ReadResult::Status::TooLarge, {}};
    return {ReadResult::Status::Read, it->second};
}

std::optional<std::uintmax_t> MemoryFiles::size(std::string_view name) const {
    auto it = files_.find(name);
    if (it == files_.end() || file_name_problem(name)) return std::nullopt;
    return it->second.size();
}

// Spends one write of the fault-injection budget. No budget set means writes succeed without
// limit; at zero they keep failing until stop_failing or a new count.
bool MemoryFiles::take_write() {
    if (!writes_left_) return true;
    if (*writes_left_ <= 0) return false;
    --*writes_left_;
    return true;
}

bool MemoryFiles::write_text(std::string_view name, std::string_view text) {
    const FileText file{std::string(name), std::string(text)};
    return write_texts(std::span(&file, 1), nullptr);
}

bool MemoryFiles::write_texts(std::span<const FileText> files, WriteFailure* failed) {
    // First pass: every name and the budget are checked before files_ is touched. With one write
    // left and two files, the first takes it, the second fails, and neither is stored.
    for (const auto& [name, text] : files) {
        if (file_name_problem(name) || !take_write()) {
            // `failed` may be null, as write_text passes it.
            if (failed) *failed = {WriteFailure::Kind::File, name, {}};
            return false;
        }
    }
    for (const auto& [name, text] : files) {
        files_[name] = text;
        written_.push_back(name);
    }
    return true;
}

CreateStatus MemoryFiles::create_text(std::string_view name, std::string_view text,
                                      WriteFailure* failed) {
    // Taken is decided before the budget is spent and leaves `failed` untouched.
    if (files_.contains(name)) return CreateStatus::Taken;
    const FileText file{std::string(name), std::string(text)};
    return write_texts(std::span(&file, 1), failed) ? CreateStatus::Created : CreateStatus::Failed;
}

std::vector<std::string> MemoryFiles::list_names() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : files_) names.push_back(name);
    return names;
}

LockStatus MemoryFiles::lock() {
    // A Busy answer does not raise the depth, so only a Held one is to be matched by unlock.
    if (held_elsewhere_) return LockStatus::Busy;
    ++lock_depth_;
    return LockStatus::Held;
}

int SeededRandom::uniform_int(int low, int high) {
    // An empty range gives `low` without drawing from the engine, so later numbers are unaffected.
    if (high <= low) return low;
    // `high` is excluded, while the distribution includes both its ends: (0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(low, high - 1)(engine_);
}

namespace {

class MemoryBanner : public BannerView {
  public:
    // Sharing ownership of the counts lets a banner be destroyed after the service that created
    // it.
    explicit MemoryBanner(std::shared_ptr<MemoryAdvertising::Counts> counts)
        : counts_(std::move(counts)) {
        ++counts_->banners_created;
        ++counts_->banners_alive;
    }
    ~MemoryBanner() override { destroy(); }
    void load(const AdRequest&) override {}
    void show() override { ++counts_->banners_shown; }
    void destroy() override {
        // alive_ lets an explicit destroy and the destructor's own call lower the count only once.
        if (alive_) --counts_->banners_alive;
        alive_ = false;
    }

  private:
    std::shared_ptr<MemoryAdvertising::Counts> counts_;
    bool alive_ = true;
};

class MemoryInterstitial : public InterstitialAd {
  public:
    MemoryInterstitial(std::shared_ptr<MemoryAdvertising::Counts> counts, bool instant)
        : counts_(std::move(counts)), instant_(instant) {
        ++counts_->interstitials_created;
    }
    // `instant_` was copied at creation, so changing loads_instantly affects only interstitials
    // created later. Without it, a load never completes.
    void load(const AdRequest&) override { loaded_ = instant_; }
    bool is_loaded() const override { return loaded_; }
    void show() override { ++counts_->interstitials_shown; }
    void destroy() override { loaded_ = false; }

  private:
    std::shared_ptr<MemoryAdvertising::Counts> counts_;
    bool instant_;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<BannerView> MemoryAdvertising::create_banner(std::string_view, BannerSize,
                                                             BannerPosition) {
    return std::make_unique<MemoryBanner>(counts_);
}

std::unique_ptr<InterstitialAd> MemoryAdvertising::create_interstitial(std::string_view) {
    return std::make_unique<MemoryInterstitial>(counts_, loads_instantly);
}

// context_ is declared after all the services, so they are already constructed when its
// initializer calls context_with. Moving it up in the class would break that.
MemoryPlatform::MemoryPlatform(NumberCulture culture_in, std::string data_folder,
                               std::vector<std::string> screen_order)
    : folder(std::move(data_folder)),
      culture(std::move(culture_in)),
      screens(std::move(screen_order)),
      context_(context_with({})) {}

// Culture, objects, random numbers and adverts are this platform's own in any case. The context
// carries the address of `memory`, so it must not be used after the platform is gone.
ScreenContext MemoryPlatform::context_with(const OwnServices& own) {
    return ScreenContext{
        .settings = own.settings ? *own.settings : settings,
        .data_folder = own.data_folder ? *own.data_folder : folder,
        .log = own.log ? *own.log : log,
        .culture = culture,
        .objects = objects,
        .screens = own.screens ? *own.screens : screens,
        .system = own.system ? *own.system : system,
        .random = random,
        .adverts = adverts,
        .files = own.files ? *own.files : files,
        .resources = own.resources ? *own.resources : resources,
        .memory = own.without_memory ? nullptr : &memory,
    };
}

std::optional<std::uint64_t> MemorySystem::available_memory() const {
    // The device is asked anew at each call, so the figure can change between calls.
    return memory_of_device ? device_available_memory() : memory_available;
}

}  // namespace platform
