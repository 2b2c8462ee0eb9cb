#pragma once

#include "platform/ports/NamedImages.h"

#include <QIcon>
#include <QString>

namespace velquin {

// The PNG files "<name>.png" of one folder, which may be a Qt resource folder (":/images").
class QtNamedImages final : public NamedImages {
public:
    explicit QtNamedImages(QString folder)
        : folder_(std::move(folder)) {}

    std::optional<Image> imageNamed(const std::string& name) const override;
    // The drawing of `image`; a null icon when its file is gone.
    QIcon icon(const Image& image) const;

private:
    QString path(const std::string& name) const;

    QString folder_;
};

} // namespace velquin
