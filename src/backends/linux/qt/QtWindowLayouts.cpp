#include "backends/linux/qt/QtWindowLayouts.h"

#include "backends/linux/qt/PanelTextEdit.h"
#include "backends/linux/qt/QtLayoutWindow.h"
#include "backends/linux/qt/QtPanel.h"
#include "backends/linux/qt/QtPanelTextField.h"
#include "backends/linux/qt/QtShortcutRecorder.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velquin {
namespace {

constexpr double panelWidth = 480;
constexpr double panelHeight = 42;
constexpr double inputFontScale = 1.5;

// Centred, a quarter of the main screen's height below its top edge.
Rect initialPanelFrame() {
    const QRect screen = mainScreenGeometry();
    return {{(screen.width() - panelWidth) / 2, screen.height() * 0.75 - panelHeight},
            {panelWidth, panelHeight}};
}

std::shared_ptr<QtPanelTextField> addField(QtPanel& panel, const QString& outlet, bool editable) {
    auto* edit = new PanelTextEdit(&panel.widget());
    edit->setObjectName(outlet);
    if (editable) {
        QFont font = edit->font();
        font.setPointSizeF(font.pointSizeF() * inputFontScale);
        edit->setFont(font);
    } else {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    auto field = std::make_shared<QtPanelTextField>(*edit);
    panel.addTextField(field);
    return field;
}

LoadedPanel typingPanel() {
    auto panel = std::make_shared<QtPanel>(initialPanelFrame());
    panel->widget().setWindowTitle(QStringLiteral("Velquin"));
    LoadedPanel loaded{panel, {}};
    loaded.textFields.emplace("inputTextField",
                              addField(*panel, QStringLiteral("inputTextField"), true));
    loaded.textFields.emplace("detailsTextField",
                              addField(*panel, QStringLiteral("detailsTextField"), false));
    return loaded;
}

} // namespace

std::optional<LoadedPanel> QtWindowLayouts::loadPanel(const std::string& name) {
    if (name == "SpotlightWindowController") {
        return typingPanel();
    }
    return std::nullopt;
}

std::optional<LoadedWindow> QtWindowLayouts::loadWindow(const std::string& name) {
    if (name == "PreferencesWindowController") {
        return preferencesWindow();
    }
    return std::nullopt;
}

void QtWindowLayouts::showShortcutMessage(const std::u16string& message) {
    shortcutMessage_ = QString::fromStdU16String(message);
    for (const auto& label : messageLabels_) {
        if (label) {
            label->setText(shortcutMessage_);
            label->setVisible(!shortcutMessage_.isEmpty());
        }
    }
}

LoadedWindow QtWindowLayouts::preferencesWindow() {
    auto widget = std::make_unique<QWidget>();
    widget->setWindowTitle(QStringLiteral("Keyboard Preferences"));
    auto* layout = new QVBoxLayout(widget.get());
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* row = new QHBoxLayout;
    auto* edit = new ShortcutKeyEdit(widget.get());
    edit->setObjectName(QStringLiteral("typingModeShortcutView"));
    row->addWidget(edit);
    auto* clearButton = new QPushButton(QStringLiteral("Clear"), widget.get());
    clearButton->setObjectName(QStringLiteral("clearShortcutButton"));
    row->addWidget(clearButton);
    form->addRow(QStringLiteral("Typing mode:"), row);

    auto* message = new QLabel(shortcutMessage_, widget.get());
    message->setObjectName(QStringLiteral("shortcutMessageLabel"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setVisible(!shortcutMessage_.isEmpty());
    layout->addWidget(message);
    std::erase_if(messageLabels_, [](const QPointer<QLabel>& label) { return label.isNull(); });
    messageLabels_.emplace_back(message);

    auto recorder = std::make_shared<QtShortcutRecorder>(*edit, preferences_, log_,
                                                         [this](const std::string& key) {
                                                             if (onShortcutStored_) {
                                                                 onShortcutStored_(key);
                                                             }
                                                         });
    QObject::connect(clearButton, &QPushButton::clicked, clearButton,
                     [weak = std::weak_ptr(recorder)] {
                         if (const auto alive = weak.lock()) {
                             alive->clear();
                         }
                     });
    return {std::make_shared<QtLayoutWindow>(std::move(widget)),
            {{"typingModeShortcutView", recorder}}};
}

} // namespace velquin
