#include "platform/qt/CurseurOccupe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <vector>

#include "platform/BoiteMessage.h"

namespace platform {

namespace {

class TOccupationCurseur final : public IOccupation {
public:
    void Suspendre() override
    {
        // The cursor belongs to the windowing thread; a box asked for from
        // another thread leaves it alone.
        if (!SurLeFilDesFenetres())
            return;
        std::vector<QCursor> otes;
        while (const QCursor* c = QGuiApplication::overrideCursor()) {
            otes.push_back(*c);
            QGuiApplication::restoreOverrideCursor();
        }
        // A box may open from another box's event loop: each keeps its own.
        m_otes.push_back(std::move(otes));
    }

    void Reprendre() override
    {
        if (!SurLeFilDesFenetres() || m_otes.empty())
            return;
        const std::vector<QCursor> otes = std::move(m_otes.back());
        m_otes.pop_back();
        for (auto c = otes.rbegin(); c != otes.rend(); ++c)
            QGuiApplication::setOverrideCursor(*c);
    }

private:
    static bool SurLeFilDesFenetres()
    {
        return qApp && QThread::currentThread() == qApp->thread();
    }
    std::vector<std::vector<QCursor>> m_otes;
};

} // namespace

void InstallerOccupationCurseur()
{
    static TOccupationCurseur occupation;
    DefinirOccupation(&occupation);
}

} // namespace platform
