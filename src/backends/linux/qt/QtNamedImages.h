#pragma once

#include "platform/ports/NamedImages.h"

#include <QIcon>
#include <QString>
#include <map>

namespace velquin {

// The PNG files "<name>.png" of one folder, which may be a Qt resource folder (":/images").
// An image may also have a symbolic icon of the desktop's theme: where that icon is installed
// (in hicolor's symbolic/apps folder, as the package installs it), the image's icon carries its
// name, for trays that look it up and draw it in their panel's colours.
class QtNamedImages final : public NamedImages {
public:
    explicit QtNamedImages(QString folder, std::map<std::string, QString> symbolicIconNames = {})
        : folder_(std::move(folder))
        , symbolicIconNames_(std::move(symbolicIconNames)) {}

    std::optional<Image> imageNamed(const std::string& name) const override;
    // The drawing of `image`, under its symbolic icon's name when that is installed; a null
    // icon when its file is gone.
    QIcon icon(const Image& image) const;

private:
    QString path(const std::string& name) const;
    // The symbolic icon's name for `image`, when it is installed; empty otherwise.
    QString installedSymbolicIcon(const std::string& image) const;

    QString folder_;
    std::map<std::string, QString> symbolicIconNames_;
};

} // namespace velquin
