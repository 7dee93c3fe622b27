#pragma once
// The font-name combo: the installed font families, each marked as a scalable
// outline ("TrueType") family or not; a typed name is completed to the nearest
// family and a name that matches none is refused; a click opens the shared
// font dialog.
#include <vector>

#include "toolbar/zbBarCombo.h"

namespace toolbar {

class TzbBarFontNameCombo : public TzbBarCustomCombo {
public:
    explicit TzbBarFontNameCombo(TComponent* owner);

    // Fills the list with the installed families.
    void FillFontNames();
    // The family of a line is a scalable outline one.
    bool IsTrueType(int index) const;

    void SetText(const std::string& value) override;
    void DoClick() override;
    void DrawItem(QPainter& canvas, int index, const QRect& rect, int state) override;
    void MeasureItemWidth(int index, int& width) override;

private:
    std::vector<std::string> m_trueType;
};

} // namespace toolbar
