#include "layout/editor/FenetreOutil.h"

#include <QKeyEvent>

#include "foundation/OptionDossier.h"
#include "layout/editor/Child.h"
#include "platform/IniFile.h"
#include "primitives/widgets/AidesFenetres.h"

TFenetreOutil::TFenetreOutil(const char* section, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_section(section)
{
    setObjectName(section);
}

TFenetreOutil::~TFenetreOutil()
{
    // The options file is read again here: the frame and the other tool
    // window write their own sections of it at exit.
    platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
    SavePositionForm(this, ini, m_section);
    ini.UpdateFile();
}

void TFenetreOutil::showEvent(QShowEvent* e)
{
    // Later showings keep where the window was moved since.
    if (m_premierAffichage) {
        m_premierAffichage = false;
        const platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
        ReadPositionForm(this, ini, m_section);
    }
    QWidget::showEvent(e);
}

void TFenetreOutil::keyPressEvent(QKeyEvent* e)
{
    if (TChild* c = Actif())
        c->FormKeyDown(e->key(), e->modifiers());
    else
        QWidget::keyPressEvent(e);
}
