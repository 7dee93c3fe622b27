#include "editing/FenetreOutil.h"

#include <QKeyEvent>

#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"
#include "primitives/widgets/AidesFenetres.h"
#include "primitives/widgets/FenetresProgramme.h"

TFenetreOutilBase::TFenetreOutilBase(const char* section, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_section(section)
{
    setObjectName(section);
}

TFenetreOutilBase::~TFenetreOutilBase()
{
    // A window never shown has no place of the user's to keep: writing its
    // designed corner would set it there at its first showing next time.
    if (m_premierAffichage)
        return;
    // The options file is read again here: the frame and the other tool
    // windows write their own sections of it at exit.
    platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
    SavePositionForm(this, ini, m_section);
    ini.UpdateFile();
}

void TFenetreOutilBase::showEvent(QShowEvent* e)
{
    // Later showings keep where the window was moved since.
    if (m_premierAffichage) {
        m_premierAffichage = false;
        const platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
        // Never stored, or stored on a screen since gone (left of or above
        // today's, its place negative) or larger: beside the documents,
        // inside the frame, not over its menus in the screen's corner.
        if (!ReadPositionForm(this, ini, m_section))
            move(PlaceOutilDansCadre(this));
    }
    QWidget::showEvent(e);
}

void TFenetreOutilBase::keyPressEvent(QKeyEvent* e)
{
    if (!TransmettreTouche(e))
        QWidget::keyPressEvent(e);
}
