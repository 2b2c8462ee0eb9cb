#pragma once

#include "backends/sim/SimElement.h"
#include "backends/sim/SimPasteboard.h"
#include "backends/sim/SimRunLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace velquin {

// A simulated application: an accessibility tree under its application element, and a text
// document with a selection that menu items can copy from and paste over. The document's Copy
// writes the selection to the pasteboard `copyDelay` seconds after the press; its Paste reads
// the pasteboard `pasteDelay` seconds after the press and puts the first text over the
// selection. Delays run on the simulated run loop, so they may end after a caller's wait.
class SimApplication {
public:
    SimApplication(SimRunLoop& runLoop, SimPasteboard& pasteboard, int pid, std::u16string name);
    SimApplication(const SimApplication&) = delete;
    SimApplication& operator=(const SimApplication&) = delete;

    int pid() const { return process_->pid; }
    SimElement& applicationElement() { return *root_; }
    SimElement& addWindow(std::u16string title, Rect frame);
    SimElement& addMenuBar();
    // A top-level menu of `menuBar` (a menu bar item holding one menu); returns the menu.
    static SimElement& addMenu(SimElement& menuBar, std::u16string title);
    static SimElement& addMenuItem(SimElement& menu, std::u16string title, std::u16string cmdChar,
                                   std::int64_t cmdModifiers, bool enabled);
    // A menu bar with the menus of an editor, the fourth (Edit) holding Copy (Command-C) and
    // Paste (Command-V) wired to the document; Paste enabled, Copy while the document has a
    // selection or the password field has the focus.
    void addEditMenus();
    SimElement& editMenu() { return *editMenu_; }
    SimElement& copyItem() { return *copyItem_; }
    SimElement& pasteItem() { return *pasteItem_; }

    // A text area showing the document in `window`, as toolkits that expose their text and
    // selection do: its value and selected text follow the document; when `editable`, setting its
    // selected text replaces the selection. It becomes the application's focused element.
    SimElement& addTextView(SimElement& window, Rect frame, bool editable);
    // A password field in `window` holding `secret`, as a careless application makes one: it
    // hands its secret out as its value and selected text, and while it has the focus the Copy
    // command puts the secret on the pasteboard. It becomes the application's focused element.
    SimElement& addPasswordField(SimElement& window, Rect frame, std::u16string secret);
    // The element the application reports as focused; none by default.
    void setFocusedElement(SimElement* element);

    void setDocument(std::u16string text, std::size_t selectionStart, std::size_t selectionLength);
    const std::u16string& text() const { return text_; }
    std::u16string selectedText() const { return text_.substr(selectionStart_, selectionLength_); }
    // Copy: writes the selection after the delay, nothing when the selection is empty; the
    // secret instead while the password field has the focus.
    void copySelection();
    // Paste: replaces the selection by the pasteboard's first text after the delay, leaving the
    // caret after it.
    void pasteOverSelection();
    // Puts `text` over the selection at once, leaving the caret after it.
    void replaceSelection(const std::u16string& text);

    // What its elements were asked since it started or since forgetQueries().
    const SimQueries& queries() const { return process_->queries; }
    void forgetQueries() { process_->queries = {}; }

    // From now on every query of its elements fails.
    void quit() { process_->running = false; }
    bool isRunning() const { return process_->running; }

    double copyDelay = 0.05;
    double pasteDelay = 0.05;

private:
    SimRunLoop& runLoop_;
    SimPasteboard& pasteboard_;
    std::shared_ptr<SimProcess> process_;
    std::shared_ptr<SimElement> root_;
    SimElement* editMenu_ = nullptr;
    SimElement* copyItem_ = nullptr;
    SimElement* pasteItem_ = nullptr;
    std::weak_ptr<SimElement> focusedElement_;
    std::weak_ptr<SimElement> passwordField_;
    std::u16string secret_;
    std::u16string text_;
    std::size_t selectionStart_ = 0;
    std::size_t selectionLength_ = 0;
};

} // namespace velquin
