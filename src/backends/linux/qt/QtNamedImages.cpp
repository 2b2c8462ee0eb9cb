#include "backends/linux/qt/QtNamedImages.h"

#include "backends/linux/qt/ThemedIconEngine.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

namespace velquin {

std::optional<Image> QtNamedImages::imageNamed(const std::string& name) const {
    QImageReader reader(path(name));
    const QSize size = reader.size();
    if (!size.isValid()) {
        return std::nullopt;
    }
    return Image{name, {static_cast<double>(size.width()), static_cast<double>(size.height())}};
}

QIcon QtNamedImages::icon(const Image& image) const {
    const QString file = path(image.name);
    if (!QFileInfo::exists(file)) {
        return {};
    }
    QIcon drawing(file);
    const QString symbolic = installedSymbolicIcon(image.name);
    return symbolic.isEmpty() ? drawing : QIcon(new ThemedIconEngine(symbolic, drawing));
}

QString QtNamedImages::path(const std::string& name) const {
    return folder_ + '/' + QString::fromStdString(name) + QStringLiteral(".png");
}

QString QtNamedImages::installedSymbolicIcon(const std::string& image) const {
    const auto found = symbolicIconNames_.find(image);
    if (found == symbolicIconNames_.end()) {
        return {};
    }
    // A name the trays' theme lacks would show as a missing icon on some of them: a copy run
    // from its build folder has no installed icon, and gives its drawing only.
    const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("icons/hicolor/symbolic/apps/") +
                                                    found->second + QStringLiteral(".svg"));
    return file.isEmpty() ? QString() : found->second;
}

} // namespace velquin
