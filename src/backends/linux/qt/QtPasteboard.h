#pragma once

#include "backends/linux/x11/X11SelectionWatch.h"
#include "platform/ports/Log.h"
#include "platform/ports/Pasteboard.h"

#include <QMetaObject>
#include <memory>
#include <string>
#include <vector>

class QMimeData;

namespace velquin {

// The general pasteboard as the X11 CLIPBOARD, through Qt's clipboard. The CLIPBOARD holds at
// most one item: every format its owner offers that another process can offer again. Written
// items are joined into one item that takes the place of what the CLIPBOARD held. The change
// count rises at each change of the CLIPBOARD's owner, including this process's own and the
// owner exiting. Main thread; needs a QGuiApplication on the xcb platform.
class QtPasteboard final : public Pasteboard {
public:
    // Empty, with a log line, when Qt is not on X11 or the display lacks XFixes.
    static std::unique_ptr<QtPasteboard> open(Log& log);
    ~QtPasteboard() override;
    QtPasteboard(const QtPasteboard&) = delete;
    QtPasteboard& operator=(const QtPasteboard&) = delete;

    std::int64_t changeCount() const override;
    std::size_t itemCount() const override;
    std::vector<std::string> types(std::size_t item) const override;
    std::optional<PasteboardData> dataForType(std::size_t item,
                                              std::string_view type) const override;
    std::int64_t clearContents() override;
    bool writeObjects(const std::vector<PasteboardItem>& items) override;
    std::int64_t declareTypes(const std::vector<std::string>& types) override;
    bool setString(std::u16string_view string, std::string_view type) override;
    std::optional<std::vector<std::u16string>> readStrings() const override;

private:
    explicit QtPasteboard(std::unique_ptr<X11SelectionWatch> watch);

    // What the CLIPBOARD holds now; null when Qt cannot tell.
    const QMimeData* contents() const;
    // The types of the last declaration, while the CLIPBOARD still holds what it declared.
    const std::vector<std::string>* declaration() const;
    // Makes `contents` what the CLIPBOARD holds; gives the data Qt keeps for it.
    QMimeData* own(std::unique_ptr<QMimeData> contents);
    void catchUpWithOwnerChanges() const;
    void waitForQtToHandleAChange() const;

    std::unique_ptr<X11SelectionWatch> watch_;
    // Qt's clipboard outlives this object; its signal must stop reaching it.
    QMetaObject::Connection clipboardChanges_;
    // The changes of owner Qt has handled: one per change, as the watch counts them.
    std::int64_t qtChanges_ = 0;
    // Owned by Qt's clipboard.
    QMimeData* declared_ = nullptr;
    std::vector<std::string> declaredTypes_;
};

} // namespace velquin
