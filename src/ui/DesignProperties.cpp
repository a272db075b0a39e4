/*
 * Builds a form for a design's name and notes whose fields hold the edits themselves: OK and
 * Cancel just close it as accepted or rejected, and the caller reads name() and notes()
 * afterwards, since nothing is written back from here.
 */
#include "ui/DesignProperties.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include "ui/WindowFit.h"

namespace ui {

DesignPropertiesDialog::DesignPropertiesDialog(const QString& name, const QString& notes, QWidget* parent)
    : QDialog(parent), name_(new QLineEdit(name, this)), notes_(new QPlainTextEdit(notes, this)) {
    setWindowTitle(tr("Design properties"));
    name_->setPlaceholderText(tr("named after its file when empty"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Name:"), name_);
    form->addRow(tr("N&otes:"), notes_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    FitWhenShown(this);
}

}  // namespace ui
