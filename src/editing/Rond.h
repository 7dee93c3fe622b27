#pragma once
// The angle picker of the arc dialogs: a circle with its diameters, its
// diagonals and eight red marks, and a thick needle from the centre toward
// the chosen angle. A click picks the nearest multiple of 45 degrees.
// Angles turn counter-clockwise on screen: 0 right, 90 up, 180 left, 270 down.
//
// Beside it, the arc preview that the arc dialogs draw from two angles and a
// style.
#include <QWidget>
#include <cstdint>
#include <functional>

namespace platform {
class TCanvas;
}

class TRond : public QWidget {
    Q_OBJECT
public:
    explicit TRond(QWidget* parent = nullptr);

    int32_t Angle() const { return FAngle; }
    // Ignored when equal to the current angle or outside 0..360.
    void SetAngle(int32_t valeur);
    // Called after each change of the angle.
    std::function<void(TRond*)> OnChange;

    // The angle of a point of the control: a multiple of 45 from 0 to 360;
    // 360 just below the right-hand axis, 0 on or just above it. A point on
    // the centre has no direction: false, the angle is kept.
    bool ValeurAngle(int32_t x, int32_t y, int32_t& angle) const;

    // The whole picture: circle, diameters, diagonals, marks and the needle.
    void Dessiner(platform::TCanvas& c) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Changed();

    int32_t FAngle = 35;
};

// The preview of an arc from debut to fin (degrees) in one of the arc styles
// (0 outline, 1 pie outline, 2 filled pie), on a 100 x 100 picture.
void DessinerApercu(platform::TCanvas& c, int32_t debut, int32_t fin, int style);
