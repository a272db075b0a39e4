/*
 * Fills a form from an optional placement and hands the typed texts, unparsed, to the place_
 * callback, which alone decides whether they hold. Two paths run through it: each change of the
 * code refreshes the line naming the system, and OK runs the callback and closes the dialog only
 * on success.
 */
#include "ui/PlaceOnSite.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLocale>

#include "screens/SitePlacement.h"
#include "ui/ScreenColours.h"
#include "ui/Translation.h"

namespace ui {

PlaceOnSiteDialog::PlaceOnSiteDialog(const std::optional<site::Placement>& placement, const QLocale& locale,
                                     Place place, QWidget* parent)
    : QDialog(parent),
      epsg_(new QLineEdit(this)),
      x_(new QLineEdit(this)),
      y_(new QLineEdit(this)),
      rotation_(new QLineEdit(this)),
      error_(new QLabel(this)),
      system_(new QLabel(this)),
      place_(std::move(place)) {
    setWindowTitle(tr("Place on site"));
    // Without group separators, which typed numbers refuse.
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    // Without a placement the code field still shows the default Placement's code, while x, y and
    // rotation stay blank, so no made-up position is offered.
    const site::Placement p = placement.value_or(site::Placement{});
    epsg_->setText(QString::number(p.epsg));
    if (placement) {
        // The shortest digits that read back as the same double: 0.1 shows as 0.1, not
        // 0.10000000000000001.
        x_->setText(shown.toString(p.x, 'g', QLocale::FloatingPointShortest));
        y_->setText(shown.toString(p.y, 'g', QLocale::FloatingPointShortest));
        rotation_->setText(shown.toString(p.rotation, 'g', QLocale::FloatingPointShortest));
    }
    error_->setStyleSheet(QStringLiteral("color: red"));
    error_->setWordWrap(true);
    auto* form = new QFormLayout(this);
    form->addRow(
        new QLabel(tr("The crossing of the left and bottom streets' centre lines, in the system's units."), this));
    form->addRow(tr("&EPSG code:"), epsg_);
    system_->setWordWrap(true);
    form->addRow(QString(), system_);
    form->addRow(tr("&X (east):"), x_);
    form->addRow(tr("&Y (north):"), y_);
    form->addRow(tr("&Rotation (degrees, counter-clockwise):"), rotation_);
    form->addRow(error_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaceOnSiteDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Connected after the code was filled in, so the first name needs the direct call below.
    connect(epsg_, &QLineEdit::textChanged, this, &PlaceOnSiteDialog::ShowSystem);
    ShowSystem();
}

void PlaceOnSiteDialog::ShowSystem() {
    const screens::SystemName system = screens::SystemNamed(epsg_->text());
    // An invalid colour gives the label back its inherited one after a refusal's red.
    SetTextColour(system_, system.name ? QColor() : kMessageRed);
    system_->setText(system.name ? *system.name : ShownMessage(system.problem));
    // A reason of a few lines is seen whole, as a refusal is.
    adjustSize();
}

void PlaceOnSiteDialog::TryAccept() {
    // place_ must hold a callable. It runs while the dialog is open, so after a refusal the typed
    // texts are still there to correct.
    const status::Status placed = place_(epsg_->text(), x_->text(), y_->text(), rotation_->text());
    if (!placed.ok()) {
        error_->setText(ShownMessage(placed.error()));
        // A reason of several lines (a system's area of use) is seen whole.
        adjustSize();
        return;
    }
    accept();
}

}  // namespace ui
