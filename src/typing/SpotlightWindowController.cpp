#include "typing/SpotlightWindowController.h"

#include "typing/TypingModeNotifications.h"

namespace velquin {
namespace {

constexpr double margin = 10.0;
constexpr double cornerRadius = 8.0;
// The input's new height is known only once the change has been delivered.
constexpr double refreshDelaySeconds = 0.01;
constexpr double editingFinishedDelaySeconds = 0.5;

} // namespace

SpotlightWindowController::SpotlightWindowController(Services services, std::string windowNibName)
    : services_(services)
    , windowNibName_(std::move(windowNibName)) {}

SpotlightWindowController::~SpotlightWindowController() {
    for (const auto& timer : {refreshTimerHack, editingCallbackTimer}) {
        if (timer) {
            services_.runLoop.cancelTimer(*timer);
        }
    }
    if (window_) {
        window_->panel().setDelegate(nullptr);
    }
}

SpotlightWindow* SpotlightWindowController::window() {
    if (window_) {
        return window_.get();
    }
    auto loaded = services_.layouts.loadPanel(windowNibName_);
    if (!loaded) {
        return nullptr;
    }
    auto window = std::make_unique<SpotlightWindow>(std::move(*loaded));
    auto* input = window->textField("inputTextField");
    auto* details = window->textField("detailsTextField");
    if (input == nullptr || details == nullptr) {
        return nullptr;
    }
    window_ = std::move(window);
    input_ = std::make_unique<TSTTextGrowth>(*input);
    input_->setDelegate(this);
    input_->setAction([this] { searchTextFieldEnterPressed(); });
    inputTextField = input_.get();
    detailsTextField = details;
    windowDidLoad();
    return window_.get();
}

void SpotlightWindowController::windowDidLoad() {
    auto& panel = window_->panel();
    panel.setDelegate(this);
    isExpanded = false;
    detailsTextField->setStringValue(u"");
    panel.setOpaque(false);
    panel.setTitleVisibility(TitleVisibility::Hidden);
    panel.setBackgroundColor(NamedColor::Clear);
    panel.setContentViewWantsLayer(true);
    panel.setContentLayerBackgroundColor(LayerColor::SystemRed);
    panel.setContentLayerCornerRadius(cornerRadius);
    updateViewSize();
}

void SpotlightWindowController::toggle() {
    auto* spotlightWindow = window();
    if (spotlightWindow == nullptr) {
        return;
    }
    if (spotlightWindow->panel().isVisible()) {
        close();
        return;
    }
    // The earlier input stays, selected, so that new typing replaces it.
    inputTextField->field().selectText();
    shrinkDetails();
    spotlightWindow->panel().makeKeyAndOrderFront();
}

void SpotlightWindowController::close() {
    if (window_ && window_->panel().isVisible()) {
        window_->panel().close();
    }
}

void SpotlightWindowController::expandWithDetailsText(const std::u16string& text) {
    if (!window_) {
        return;
    }
    isExpanded = true;
    detailsTextField->setStringValue(text);
    updateViewSize();
}

void SpotlightWindowController::shrinkDetails() {
    if (!window_) {
        return;
    }
    isExpanded = false;
    detailsTextField->setStringValue(u"");
    updateViewSize();
}

void SpotlightWindowController::controlTextDidChange() {
    auto& runLoop = services_.runLoop;
    // A burst of changes within the delay is re-measured once.
    if (!refreshTimerHack) {
        refreshTimerHack = runLoop.scheduleTimer(refreshDelaySeconds, [this] {
            refreshTimerHack.reset();
            updateViewSize();
        });
    }
    if (editingCallbackTimer) {
        runLoop.cancelTimer(*editingCallbackTimer);
        editingCallbackTimer.reset();
    }
    editingCallbackTimer = runLoop.scheduleTimer(editingFinishedDelaySeconds, [this] {
        // Emptied before posting: an observer may start a new edit, and with it a new timer.
        editingCallbackTimer.reset();
        postEditingFinished();
    });
}

void SpotlightWindowController::searchTextFieldEnterPressed() {
    const auto translation = detailsTextField->stringValue();
    if (translation.empty()) {
        postEditingFinished();
        return;
    }
    services_.notificationCenter.postNotificationName(spotlightEnterPressedNotification, this,
                                                      {{spotlightTranslationKey, translation}});
}

void SpotlightWindowController::postEditingFinished() {
    services_.notificationCenter.postNotificationName(
        spotlightEditingFinished, this,
        {{spotlightTextKey, inputTextField->field().stringValue()}});
}

void SpotlightWindowController::windowDidResignKey() {
    window_->panel().close();
}

void SpotlightWindowController::cancelOperation() {
    window_->panel().close();
}

void SpotlightWindowController::toggleButton() {
    isExpanded = !isExpanded;
    updateViewSize();
}

void SpotlightWindowController::updateViewSize() {
    if (!window_) {
        return;
    }
    auto& panel = window_->panel();
    const auto old = panel.frame();
    double height = inputTextField->field().frame().size.height + margin;
    if (isExpanded) {
        height += margin + detailsTextField->frame().size.height;
    }
    height += margin;
    const Rect frame{{old.origin.x, old.origin.y + old.size.height - height},
                     {old.size.width, height}};
    panel.setFrame(frame, true, true);
}

} // namespace velquin
