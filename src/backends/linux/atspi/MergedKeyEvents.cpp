#include "backends/linux/atspi/MergedKeyEvents.h"

#include <X11/Xlib.h>

namespace velquin {
namespace {

std::uint32_t keySymNamed(const std::string& name) {
    return name.empty() ? 0 : static_cast<std::uint32_t>(XStringToKeysym(name.c_str()));
}

} // namespace

class MergedKeyEvents::Monitor final : public EventMonitor {
public:
    Monitor(MergedKeyEvents& owner, Handlers& handlers, Handlers::iterator handler)
        : owner_(owner)
        , handlers_(handlers)
        , handler_(handler) {}
    ~Monitor() override { owner_.remove(handlers_, handler_); }

private:
    MergedKeyEvents& owner_;
    Handlers& handlers_;
    Handlers::iterator handler_;
};

MergedKeyEvents::MergedKeyEvents(Log& log, std::vector<KeyTransitionSource*> sources,
                                 const std::string& fnKey, Now now)
    : log_(log)
    , sources_(std::move(sources))
    , now_(std::move(now))
    , merge_(sources_.size(), echoWindow)
    , tracker_(keySymNamed(fnKey))
    , keySyms_(ModifierKeyTracker::keycodeCount, 0) {}

MergedKeyEvents::~MergedKeyEvents() = default;

bool MergedKeyEvents::listen() {
    if (!listeners_.empty()) {
        return true;
    }
    for (std::size_t source = 0; source < sources_.size(); ++source) {
        auto listener = sources_[source]->addKeyTransitionListener(
            [this, source](const KeyTransition& transition) { heard(source, transition); });
        if (listener) {
            listeners_.push_back(std::move(listener));
        }
    }
    if (listeners_.empty()) {
        log_.write("No source of key events can listen to modifier keys");
    }
    return !listeners_.empty();
}

std::unique_ptr<EventMonitor> MergedKeyEvents::add(Handlers& handlers,
                                                   FlagsChangedHandler handler) {
    if (!listen()) {
        return nullptr;
    }
    handlers.push_back(std::move(handler));
    return std::make_unique<Monitor>(*this, handlers, std::prev(handlers.end()));
}

void MergedKeyEvents::remove(Handlers& handlers, Handlers::iterator handler) {
    handlers.erase(handler);
    if (global_.empty() && local_.empty()) {
        listeners_.clear();
    }
}

std::unique_ptr<EventMonitor>
MergedKeyEvents::addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(global_, std::move(handler));
}

std::unique_ptr<EventMonitor>
MergedKeyEvents::addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(local_, std::move(handler));
}

void MergedKeyEvents::heard(std::size_t source, const KeyTransition& transition) {
    if (transition.keycode >= keySyms_.size() || !merge_.isNews(source, transition, now_())) {
        return;
    }
    // A press tells the key's symbol; its release is read with the same one.
    if (transition.pressed && transition.keySym != 0 &&
        keySyms_[transition.keycode] != transition.keySym) {
        keySyms_[transition.keycode] = transition.keySym;
        tracker_.setKeyboardMap(keySyms_);
    }
    const auto change = transition.pressed ? tracker_.press(transition.keycode)
                                           : tracker_.release(transition.keycode);
    if (!change) {
        return;
    }
    // A handler may remove monitors while it runs: deliver to a copy.
    const Handlers current = transition.local ? local_ : global_;
    for (const auto& handler : current) {
        handler(*change);
    }
}

} // namespace velquin
