#pragma once

#include "gesture/FnKeyObserver.h"
#include "platform/ports/Panel.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/WindowLayouts.h"
#include "platform/services/NotificationCenter.h"
#include "typing/SpotlightWindow.h"
#include "typing/TSTTextGrowth.h"

#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The typing panel's controller: an input line and, under it, a row that shows a translation.
// It knows nothing of translating; it posts "SpotlightEditingFinished" half a second after the
// last change of the input, and on Enter either "SpotlightEnterPressedNotification" with the
// row's text or, with an empty row, "SpotlightEditingFinished". Both have the controller as
// their object. Main thread only.
class SpotlightWindowController final : public FnKeyObserver,
                                        public PanelDelegate,
                                        public TextFieldDelegate {
public:
    struct Services {
        WindowLayouts& layouts;
        RunLoop& runLoop;
        NotificationCenter& notificationCenter;
    };

    // `windowNibName` names the panel's layout, which has the text fields "inputTextField" and
    // "detailsTextField".
    SpotlightWindowController(Services services, std::string windowNibName);
    ~SpotlightWindowController() override;
    SpotlightWindowController(const SpotlightWindowController&) = delete;
    SpotlightWindowController& operator=(const SpotlightWindowController&) = delete;

    // Loads the panel on first access; null while its layout cannot be loaded.
    SpotlightWindow* window();

    // Opens the panel, collapsed and with the earlier input selected, or closes it.
    void toggle();
    void close();
    void expandWithDetailsText(const std::u16string& text);
    void shrinkDetails();
    // The typing mode does not use fn.
    void fnKeyPressed() override {}
    void fnKeyReleased() override {}

    void windowDidLoad();
    void controlTextDidChange() override;
    void searchTextFieldEnterPressed();
    void windowDidResignKey() override;
    void cancelOperation() override;
    // Shows or hides the row without changing its text.
    void toggleButton();
    // Fits the panel around the input and, when expanded, the row; the top edge stays.
    void updateViewSize();

    bool isExpanded = false;
    TSTTextGrowth* inputTextField = nullptr;
    PanelTextField* detailsTextField = nullptr;
    std::optional<RunLoop::TimerId> refreshTimerHack;
    std::optional<RunLoop::TimerId> editingCallbackTimer;

private:
    void postEditingFinished();

    Services services_;
    std::string windowNibName_;
    std::unique_ptr<SpotlightWindow> window_;
    std::unique_ptr<TSTTextGrowth> input_;
};

} // namespace velquin
