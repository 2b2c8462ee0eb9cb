#include "backends/linux/qt/QtNamedImages.h"

#include <QFileInfo>
#include <QImageReader>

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
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

QString QtNamedImages::path(const std::string& name) const {
    return folder_ + '/' + QString::fromStdString(name) + QStringLiteral(".png");
}

} // namespace velquin
