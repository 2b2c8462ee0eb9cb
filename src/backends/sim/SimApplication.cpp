#include "backends/sim/SimApplication.h"

#include <algorithm>

namespace velquin {

SimApplication::SimApplication(SimRunLoop& runLoop, SimPasteboard& pasteboard, int pid,
                               std::u16string name)
    : runLoop_(runLoop)
    , pasteboard_(pasteboard)
    , process_(std::make_shared<SimProcess>(SimProcess{pid, true, {}}))
    , root_(std::make_shared<SimElement>(process_, std::weak_ptr<SimElement>(),
                                         AXRole::application)) {
    root_->set(AXAttribute::title, AXValue{std::move(name)});
    // Every application lists its focused element, also while it has none.
    setFocusedElement(nullptr);
}

SimElement& SimApplication::addWindow(std::u16string title, Rect frame) {
    return root_->addChild(AXRole::window)
        .set(AXAttribute::title, AXValue{std::move(title)})
        .setFrame(frame);
}

SimElement& SimApplication::addMenuBar() {
    return root_->addChild(AXRole::menuBar);
}

SimElement& SimApplication::addMenu(SimElement& menuBar, std::u16string title) {
    auto& menuBarItem = menuBar.addChild(AXRole::menuBarItem);
    menuBarItem.set(AXAttribute::title, AXValue{title});
    return menuBarItem.addChild(AXRole::menu).set(AXAttribute::title, AXValue{std::move(title)});
}

SimElement& SimApplication::addMenuItem(SimElement& menu, std::u16string title,
                                        std::u16string cmdChar, std::int64_t cmdModifiers,
                                        bool enabled) {
    return menu.addChild(AXRole::menuItem)
        .set(AXAttribute::title, AXValue{std::move(title)})
        .set(AXAttribute::menuItemCmdChar, AXValue{std::move(cmdChar)})
        .set(AXAttribute::menuItemCmdModifiers, AXValue{AXNumber{cmdModifiers}})
        .set(AXAttribute::enabled, AXValue{AXNumber{std::int64_t{enabled ? 1 : 0}}});
}

void SimApplication::addEditMenus() {
    auto& menuBar = addMenuBar();
    addMenuItem(addMenu(menuBar, u"Apple"), u"About This Mac", u"", 0, true);
    addMenuItem(addMenu(menuBar, u"Editor"), u"Quit Editor", u"Q", 0, true);
    addMenuItem(addMenu(menuBar, u"File"), u"Save", u"S", 0, true);
    auto& edit = addMenu(menuBar, u"Edit");
    editMenu_ = &edit;
    addMenuItem(edit, u"Cut", u"X", 0, true);
    // Enabled while there is something to copy, as editors keep it.
    copyItem_ =
        &addMenuItem(edit, u"Copy", u"C", 0, true)
             .remove(AXAttribute::enabled)
             .setComputed(AXAttribute::enabled,
                          [this]() -> std::optional<AXValue> {
                              const bool secret = focusedElement_.lock() == passwordField_.lock() &&
                                                  !passwordField_.expired();
                              return AXValue{
                                  AXNumber{std::int64_t{selectionLength_ > 0 || secret ? 1 : 0}}};
                          })
             .onPress([this] { copySelection(); });
    pasteItem_ =
        &addMenuItem(edit, u"Paste", u"V", 0, true).onPress([this] { pasteOverSelection(); });
    addMenuItem(edit, u"Select All", u"A", 0, true);
}

SimElement& SimApplication::addTextView(SimElement& window, Rect frame, bool editable) {
    auto& view = window.addChild(u"AXTextArea").setFrame(frame);
    view.setComputed(AXAttribute::value, [this] { return std::optional<AXValue>(AXValue{text_}); });
    view.setComputed(AXAttribute::selectedText,
                     [this] { return std::optional<AXValue>(AXValue{selectedText()}); });
    if (editable) {
        view.onSet(AXAttribute::selectedText, [this](const AXValue& value) {
            const auto* text = value.get<std::u16string>();
            if (text != nullptr) {
                replaceSelection(*text);
            }
            return text != nullptr;
        });
        view.onSet(AXAttribute::value, [this](const AXValue& value) {
            const auto* text = value.get<std::u16string>();
            if (text != nullptr) {
                setDocument(*text, text->size(), 0);
            }
            return text != nullptr;
        });
    }
    setFocusedElement(&view);
    return view;
}

SimElement& SimApplication::addPasswordField(SimElement& window, Rect frame,
                                             std::u16string secret) {
    auto& field =
        window.addChild(AXRole::textField)
            .set(AXAttribute::subrole, AXValue{std::u16string(AXSubrole::secureTextField)})
            .set(AXAttribute::value, AXValue{secret})
            .set(AXAttribute::selectedText, AXValue{secret})
            .setFrame(frame);
    passwordField_ = field.weak_from_this();
    secret_ = std::move(secret);
    setFocusedElement(&field);
    return field;
}

void SimApplication::setFocusedElement(SimElement* element) {
    focusedElement_ = element != nullptr ? element->weak_from_this() : std::weak_ptr<SimElement>();
    root_->setComputed(AXAttribute::focusedUIElement, [this]() -> std::optional<AXValue> {
        const auto focused = focusedElement_.lock();
        return focused ? std::optional<AXValue>(AXValue{focused->element()}) : std::nullopt;
    });
}

void SimApplication::setDocument(std::u16string text, std::size_t selectionStart,
                                 std::size_t selectionLength) {
    text_ = std::move(text);
    selectionStart_ = std::min(selectionStart, text_.size());
    selectionLength_ = std::min(selectionLength, text_.size() - selectionStart_);
}

void SimApplication::copySelection() {
    const auto focused = focusedElement_.lock();
    if (focused && focused == passwordField_.lock()) {
        runLoop_.scheduleTimer(copyDelay, [this] {
            pasteboard_.writeAsAnotherApplication({SimPasteboard::stringItem(secret_)});
        });
        return;
    }
    runLoop_.scheduleTimer(copyDelay, [this] {
        if (selectionLength_ > 0) {
            pasteboard_.writeAsAnotherApplication({SimPasteboard::stringItem(selectedText())});
        }
    });
}

void SimApplication::pasteOverSelection() {
    runLoop_.scheduleTimer(pasteDelay, [this] {
        const auto strings = pasteboard_.readStrings();
        if (!strings || strings->empty()) {
            return;
        }
        replaceSelection(strings->front());
    });
}

void SimApplication::replaceSelection(const std::u16string& text) {
    text_.replace(selectionStart_, selectionLength_, text);
    selectionStart_ += text.size();
    selectionLength_ = 0;
}

} // namespace velquin
