#include "backends/linux/qt/QtInterfaceResources.h"

#include "backends/linux/qt/QtTextField.h"
#include "backends/linux/qt/QtView.h"
#include "backends/linux/qt/WrappingLabel.h"

#include <QVBoxLayout>

namespace velquin {
namespace {

constexpr int textWidthLimit = 420;

LoadedView translationContent(QtAnimator& animator) {
    auto widget = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(widget.get());
    const QMargins margins(12, 8, 12, 8);
    layout->setContentsMargins(margins);
    auto* label = new WrappingLabel(widget.get());
    label->setObjectName(QStringLiteral("textField"));
    label->setMaximumWidth(textWidthLimit);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(label);

    auto field = std::make_shared<QtTextField>(*label, animator);
    auto view = std::make_shared<QtView>(std::move(widget));
    view->keepTextField(field);
    view->setFitWithin([field, margins](QSize size) { field->fitWithin(size.shrunkBy(margins)); });
    return {view, {{"textField", field}}};
}

} // namespace

std::optional<LoadedView> QtInterfaceResources::loadView(const std::string& name) {
    if (name == "PopOverViewController") {
        return translationContent(animator_);
    }
    return std::nullopt;
}

} // namespace velquin
