#pragma once
// Glyph bitmaps of items and links, and the image lists the manager takes glyphs from.
#include <functional>
#include <vector>

#include <QImage>

#include "toolbar/zbBarComponent.h"

namespace toolbar {

// An owned bitmap that tells its holder when it changes (the toolkit's TBitmap with OnChange).
class TzbBitmap {
public:
    bool Empty() const { return m_image.isNull() || m_image.width() == 0 || m_image.height() == 0; }
    const QImage& Image() const { return m_image; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    // Copies the picture (the caller keeps its own) and reports the change.
    void Assign(const QImage& image)
    {
        m_image = image;
        Changed();
    }
    void Assign(const TzbBitmap& autre) { Assign(autre.m_image); }
    void Clear() { Assign(QImage()); }
    std::function<void()> OnChange;

private:
    void Changed()
    {
        if (OnChange)
            OnChange();
    }
    QImage m_image;
};

// An image list: glyphs of one size, addressed by index.
class TCustomImageList : public TComponent {
public:
    using TComponent::TComponent;
    ~TCustomImageList() override;

    int Count() const { return static_cast<int>(m_images.size()); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetSize(int width, int height);
    const QImage& Image(int index) const;
    int Add(const QImage& image);
    void Clear();

    // Change links: each registered callback hears every change of the list.
    int RegisterChanges(std::function<void()> onChange);
    void UnRegisterChanges(int id);

private:
    void Change();
    int m_width = 16;
    int m_height = 16;
    std::vector<QImage> m_images;
    struct Lien { int id; std::function<void()> onChange; };
    std::vector<Lien> m_liens;
    int m_prochainId = 1;
};

} // namespace toolbar
