#include "editing/FenetreOutil.h"

#include <QKeyEvent>

#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"
#include "primitives/widgets/AidesFenetres.h"

TFenetreOutilBase::TFenetreOutilBase(const char* section, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_section(section)
{
    setObjectName(section);
}

TFenetreOutilBase::~TFenetreOutilBase()
{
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
        ReadPositionForm(this, ini, m_section);
    }
    QWidget::showEvent(e);
}

void TFenetreOutilBase::keyPressEvent(QKeyEvent* e)
{
    if (!TransmettreTouche(e))
        QWidget::keyPressEvent(e);
}
