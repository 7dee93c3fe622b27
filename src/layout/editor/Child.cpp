#include "layout/editor/Child.h"

#include "layout/editor/CadreMDI.h"
#include "layout/editor/Option.h"

TChild::TChild(TMDI* mdi, bool ajouterRecent, const std::string& chemin, int genre)
    : m_mdi(mdi), m_chemin(chemin), m_genre(genre)
{
    setObjectName(QStringLiteral("Child"));
    SetCaption(chemin);
    setAutoFillBackground(true);
    AppliquerCouleurFond();
    Zoom = 1;
    IndexAccro = Option.dem8;
    IndexGrille = Option.dem10;
    IndexLargeur = Option.dem9;
    GrilleL = Option.dem11;
    if (ajouterRecent && genre == gcOuvrir && m_mdi)
        m_mdi->AjouterFichier(chemin);
}

TChild::~TChild() = default;

void TChild::BtnSB(int tag, int mode)
{
    MDIStateTag = tag;
    Mode = mode;
}

void TChild::InitMDIState()
{
    if (!m_mdi)
        return;
    m_mdi->ShowItems(true);
    m_mdi->SetBtnZoomCaption(Zoom);
    m_mdi->SetBtnGrilleCaption(IndexGrille);
    m_mdi->SetBtnAccroCaption(IndexAccro);
    m_mdi->SetBtnLargeur(IndexLargeur);
    m_mdi->SetBtnSelectionL(SelectionL);
    m_mdi->SetBtnFace(0);
    m_mdi->SetPanDetection(true);
}

void TChild::AppliquerCouleurFond()
{
    const int32_t c = Option.ncolor[CouleurFond];
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    setPalette(pal);
    update();
}
