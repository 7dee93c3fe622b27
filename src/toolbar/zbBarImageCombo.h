#pragma once
// The image combo: a list combo whose entries show a picture of an image list,
// with or without their text; a click opens a small selection dialog.
#include <vector>

#include "toolbar/zbBarComboView.h"

namespace toolbar {

class TzbBarImageCombo : public TzbBarCustomCombo {
public:
    explicit TzbBarImageCombo(TComponent* owner);
    ~TzbBarImageCombo() override;

    TCustomImageList* Images() const { return m_images; }
    void SetImages(TCustomImageList* images);
    bool ShowText() const { return m_showText; }
    void SetShowText(bool value);
    // The picture of an entry, -1 for none (an entry added without one).
    int ImageIndexes(int index) const;
    void SetImageIndexes(int index, int value);
    // The stored "ImageIndexes" list: one number per entry in order; reading stops
    // at the end of the list or of the entries, the rest keep no picture.
    std::vector<int> WriteImageIndexes() const;
    void ReadImageIndexes(const std::vector<int>& values);
    // Every control of the item arranges its bar again.
    virtual void ImagesChanged();

    void DoClick() override;
    void DrawItem(QPainter& canvas, int index, const QRect& rect, int state) override;
    void MeasureItem(int index, int& height) override;
    void MeasureItemWidth(int index, int& width) override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void LinesReordered(const std::vector<size_t>& order) override;

private:
    TCustomImageList* m_images = nullptr;
    int m_changeLink = -1;
    bool m_showText = true;
    // Picture index + 1 per entry (0: none).
    std::vector<int> m_pictures;
};

class TzbBarImageComboControl : public TzbBarComboControl {
public:
    using TzbBarComboControl::TzbBarComboControl;
    int GetHeight() const override;
};

} // namespace toolbar
