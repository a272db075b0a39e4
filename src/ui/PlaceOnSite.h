#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>

#include "site/Placement.h"
#include "status/Status.h"

class QLocale;

namespace ui {

// Edit > Place on Site: the system's EPSG code, the reference point's x and
// y in its units and the rotation, in the window's locale. Under the code,
// as it is typed, the system's name as PROJ has it, or why the code names
// none a plan can be placed in. OK hands the texts to place; a refusal
// stays in the dialog with its message.
class PlaceOnSiteDialog : public QDialog {
    Q_OBJECT
public:
    using Place =
        std::function<status::Status(const QString& epsg, const QString& x, const QString& y, const QString& rotation)>;
    PlaceOnSiteDialog(const std::optional<site::Placement>& placement, const QLocale& locale, Place place,
                      QWidget* parent = nullptr);

    QLineEdit* epsgField() const { return epsg_; }
    QLineEdit* xField() const { return x_; }
    QLineEdit* yField() const { return y_; }
    QLineEdit* rotationField() const { return rotation_; }
    QLabel* errorLine() const { return error_; }
    QLabel* systemLine() const { return system_; }
    // What OK does.
    void TryAccept();

private:
    void ShowSystem();

    QLineEdit* epsg_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLineEdit* rotation_;
    QLabel* error_;
    QLabel* system_;
    Place place_;
};

}  // namespace ui
