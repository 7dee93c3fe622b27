/*
 * Routes an editor's mouse events to the tool registered for the current mode and controls how
 * modes begin and end. BtnSB closes the old mode through TerminerMode before entering the new one.
 * While OperationOuverte is set, the tool's Terminer may refuse the end. Commands that touch
 * document objects go through LibererDocument first, which can refuse, or
 * LibererDocumentSansRefus, which cannot.
 */
#include "editing/ModeOutil.h"

TModesOutil::TModesOutil(ISiteOutils& site) : m_site(site)
{
    Definir(0, OutilRepos());
}

TOutil TModesOutil::OutilRepos()
{
    TOutil o;
    // The handler holds this object, so the tool must not outlive it.
    o.Bas = [this](uint8_t shift, int32_t, int32_t) { BasRepos(shift); };
    o.Consultation = true;
    return o;
}

const TOutil* TModesOutil::Outil(int mode) const
{
    const auto it = m_outils.find(mode);
    return it == m_outils.end() ? nullptr : &it->second;
}

TOutil* TModesOutil::Outil(int mode)
{
    const auto it = m_outils.find(mode);
    return it == m_outils.end() ? nullptr : &it->second;
}

void TModesOutil::BtnSB(int tag, int mode)
{
    if (!TerminerMode(false)) {
        if (const TOutil* o = Outil(Mode); o && o->Abandonner)
            o->Abandonner();
        // With the flag cleared, the second TerminerMode no longer asks the tool and cannot be
        // refused.
        OperationOuverte = false;
        TerminerMode(false);
    }
    Tag = tag;
    Mode = mode;
    Premier = true;
    OperationOuverte = false;
    // A mode without a tool is still entered, but without hints, and its mouse events are dropped.
    const TOutil* o = Outil(mode);
    if (!o)
        return;
    const std::string bg = o->BGVariable ? o->BGVariable() : o->BG;
    if (!bg.empty() || !o->BD.empty() || !o->ESC.empty())
        m_site.InfoMode(bg, o->BD, o->ESC);
    m_site.Curseur(o->Curseur);
    if (o->Entree)
        o->Entree();
}

bool TModesOutil::TerminerMode(bool relever)
{
    if (OperationOuverte) {
        const TOutil* o = Outil(Mode);
        if (o && o->Terminer && !o->Terminer())
            return false;
    }
    if (relever)
        m_site.ReleverBoutons();
    OperationOuverte = false;
    Premier = true;
    Mode = 0;
    m_site.ViderMessage();
    m_site.Curseur(0);
    // Runs with Mode already 0, so the callback cannot learn from it which mode ended.
    if (ApresTerminer)
        ApresTerminer();
    return true;
}

bool TModesOutil::OperationSurDocument() const
{
    if (!OperationOuverte)
        return false;
    const TOutil* o = Outil(Mode);
    // A mode without a tool counts as holding document objects, the cautious answer.
    return !o || !o->ObjetsPropres;
}

bool TModesOutil::TravailEnCours() const
{
    const TOutil* o = Outil(Mode);
    return OperationSurDocument() && o && o->TravailEnCours && o->TravailEnCours();
}

bool TModesOutil::LibererDocument()
{
    // Work in progress is tested first, so Terminer is not called on it.
    if (TravailEnCours() || (OperationSurDocument() && !TerminerMode(true))) {
        m_site.Buzzer("Terminer l'opération en cours");
        return false;
    }
    if (OublierDocument)
        OublierDocument();
    return true;
}

void TModesOutil::LibererDocumentSansRefus()
{
    if (OperationSurDocument() && !TerminerMode(true)) {
        if (const TOutil* o = Outil(Mode); o && o->Abandonner)
            o->Abandonner();
        OperationOuverte = false;
        TerminerMode(true);
    }
    if (OublierDocument)
        OublierDocument();
}

void TModesOutil::SourisBas(uint8_t shift, int32_t x, int32_t y)
{
    // Tested first: a middle press with the left button held still reaches no tool.
    if (shift & ssMilieu) {
        m_site.BasculerAxeRoulette();
        return;
    }
    const TOutil* o = Outil(Mode);
    if (!o)
        return;
    if ((shift & (ssGauche | ssDroit)) && !o->Consultation)
        m_site.FichierSale();
    if (o->Bas)
        o->Bas(shift, x, y);
}

void TModesOutil::SourisDeplacer(uint8_t shift, int32_t x, int32_t y)
{
    if (const TOutil* o = Outil(Mode); o && o->Deplacer)
        o->Deplacer(shift, x, y);
}

void TModesOutil::SourisHaut(uint8_t shift, int32_t x, int32_t y)
{
    if (const TOutil* o = Outil(Mode); o && o->Haut)
        o->Haut(shift, x, y);
}

void TModesOutil::BasRepos(uint8_t shift)
{
    // With both buttons in shift, the left one wins.
    if (shift & ssGauche)
        m_site.Buzzer("Bouton non actif actuellement");
    else if (shift & ssDroit)
        m_site.MenuAction();
}
