/*
 * Stores pictures by index and calls the registered callbacks after a change of size or content.
 * Listeners keep the id they got and hand it back to leave.
 */
#include "toolbar/zbBarImages.h"

#include <algorithm>

namespace toolbar {

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetSize(int width, int height)
{
    m_width = width;
    m_height = height;
    Change();
}

const QImage& TCustomImageList::Image(int index) const
{
    // One shared null image lets a bad index return a valid reference.
    static const QImage vide;
    if (index < 0 || index >= Count())
        return vide;
    return m_images[static_cast<size_t>(index)];
}

int TCustomImageList::Add(const QImage& image)
{
    m_images.push_back(image);
    Change();
    return Count() - 1;
}

void TCustomImageList::Clear()
{
    m_images.clear();
    Change();
}

int TCustomImageList::RegisterChanges(std::function<void()> onChange)
{
    m_liens.push_back({m_prochainId, std::move(onChange)});
    return m_prochainId++;
}

void TCustomImageList::UnRegisterChanges(int id)
{
    m_liens.erase(std::remove_if(m_liens.begin(), m_liens.end(), [id](const Lien& l) { return l.id == id; }),
                  m_liens.end());
}

void TCustomImageList::Change()
{
    // Walks a copy, since a callback may register or unregister links meanwhile.
    auto liens = m_liens;
    for (auto& l : liens)
        if (l.onChange)
            l.onChange();
}

} // namespace toolbar
