#include "QtWait.h"
#include "backends/linux/qt/QtAlerts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velquin {
namespace {

struct Seen {
    QString text;
    QString informativeText;
    QStringList buttons;
};

// Answers the next alert by clicking the button titled `answer`, or closing it when empty, and
// notes what it showed.
void answerNextAlert(const QString& answer, Seen& seen) {
    QTimer::singleShot(0, [answer, &seen] {
        waitUntil([] { return QApplication::activeModalWidget() != nullptr; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == answer) {
                chosen = button;
            }
        }
        if (chosen) {
            chosen->click();
            return;
        }
        box->reject();
    });
}

TEST(QtAlerts, ShowsTheTextsAndButtonsAndAnswersWithTheButtonChosen) {
    const Alert consent{u"Velquin would like to listen", u"First.\n\nSecond.", u"Yes, let's do it",
                        u"No, thanks", std::nullopt};
    const Alert three{u"Three", u"", u"One", u"Two", u"Other"};
    const struct {
        const Alert& alert;
        QString answer;
        AlertResponse response;
    } cases[] = {
        {consent, "Yes, let's do it", AlertResponse::Default},
        {consent, "No, thanks", AlertResponse::Alternate},
        {consent, "", AlertResponse::Alternate},
        {three, "Other", AlertResponse::Other},
    };
    QtAlerts alerts;
    for (const auto& c : cases) {
        Seen seen;
        answerNextAlert(c.answer, seen);
        EXPECT_EQ(alerts.runModal(c.alert), c.response) << c.answer.toStdString();
        EXPECT_EQ(seen.text, QString::fromStdU16String(c.alert.messageText));
        EXPECT_EQ(seen.informativeText, QString::fromStdU16String(c.alert.informativeText));
        EXPECT_TRUE(seen.buttons.contains(QString::fromStdU16String(*c.alert.defaultButton)));
        EXPECT_TRUE(seen.buttons.contains(QString::fromStdU16String(*c.alert.alternateButton)));
    }
}

TEST(QtAlerts, WithoutButtonsShowsOneDefaultButton) {
    QtAlerts alerts;
    Seen seen;
    answerNextAlert("OK", seen);
    EXPECT_EQ(alerts.runModal({u"Welcome", u"Text", std::nullopt, std::nullopt, std::nullopt}),
              AlertResponse::Default);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

} // namespace
} // namespace velquin
