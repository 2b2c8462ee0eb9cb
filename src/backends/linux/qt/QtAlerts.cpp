#include "backends/linux/qt/QtAlerts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace velquin {

AlertResponse QtAlerts::runModal(const Alert& alert) {
    QMessageBox box;
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdU16String(alert.messageText));
    box.setInformativeText(QString::fromStdU16String(alert.informativeText));

    const auto title = [](const std::optional<std::u16string>& button) {
        return QString::fromStdU16String(*button);
    };
    QPushButton* defaultButton = box.addButton(alert.defaultButton && !alert.defaultButton->empty()
                                                   ? title(alert.defaultButton)
                                                   : QStringLiteral("OK"),
                                               QMessageBox::AcceptRole);
    QPushButton* alternateButton =
        alert.alternateButton && !alert.alternateButton->empty()
            ? box.addButton(title(alert.alternateButton), QMessageBox::RejectRole)
            : nullptr;
    QPushButton* otherButton =
        alert.otherButton && !alert.otherButton->empty()
            ? box.addButton(title(alert.otherButton), QMessageBox::ActionRole)
            : nullptr;
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(alternateButton ? alternateButton : defaultButton);

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == otherButton) {
        return AlertResponse::Other;
    }
    if (clicked == defaultButton || (!clicked && !alternateButton)) {
        return AlertResponse::Default;
    }
    return AlertResponse::Alternate;
}

} // namespace velquin
