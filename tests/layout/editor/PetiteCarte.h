#pragma once
// The small board of the editing tool tests, built in code: two resistors
// R1 and R2 and a two-pin connector J1 on a 2.54 mm grid, round through pads
// on both faces, and one connection from R1 pin 2 to J1 pin 1. The pads sit
// on snap points, so a click on a pad's screen point lands exactly on its
// centre.
//
//   R1.1 (2540,2540)   R1.2 (3556,2540) ----- J1.1 (5080,2540)
//                                             J1.2 (5080,3048)
//   R2.1 (2540,4064)   R2.2 (3556,4064)
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <set>

#include "CarteEssai.h"
#include "Support.h"
#include "layout/model/UnitesPV.h"

namespace petite {

inline constexpr TPoint R1_1{2540, 2540}, R1_2{3556, 2540}, R2_1{2540, 4064}, R2_2{3556, 4064};
inline constexpr TPoint J1_1{5080, 2540}, J1_2{5080, 3048};

inline TComposant* Piece(TTypon& t, const std::string& nom, std::initializer_list<TPoint> pads)
{
    TComposant* c = carte::Composant(t, nom, "", 3, {*pads.begin()});
    int n = 1;
    for (TPoint p : pads)
        carte::Pad(*c, n++, p, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
    return c;
}

inline std::unique_ptr<TTypon> Construire()
{
    auto t = std::make_unique<TTypon>();
    Piece(*t, "R1", {R1_1, R1_2});
    Piece(*t, "R2", {R2_1, R2_2});
    Piece(*t, "J1", {J1_1, J1_2});
    auto* g = new TGuide(R1_2, J1_1);
    g->Num1 = 2;
    g->ID1 = 1;
    g->Num2 = 1;
    g->ID2 = 3;
    t->LGui.Add(g);
    return t;
}

// The lines of a saved file as a sorted list: what a deletion and its undo
// must give back whatever the order of the lists.
inline std::multiset<std::string> Lignes(const std::string& texte)
{
    std::multiset<std::string> r;
    std::istringstream in(texte);
    std::string l;
    while (std::getline(in, l))
        r.insert(l);
    return r;
}

class Outils : public essai::TestFenetre {
protected:
    Outils()
    {
        EtatLigne45() = TEtatLigne45{};
        Option.piste45 = false;
    }

    // The window on the small board (or another), zoom 1, with the fixture saved first.
    TChild& Carte(std::unique_ptr<TTypon> t = Construire(), const std::string& nom = "petite.pv5")
    {
        t->NomFichier = (env.home / nom).string();
        t->EcrireFichier();
        TChild& w = Ouvrir(t->NomFichier, 800, 600);
        return w;
    }
    TTypon& Doc() { return fenetre->Zoduv(); }
    QWidget* Zone() { return fenetre->SB->viewport(); }
    QPoint Ecran(TPoint p) const
    {
        const TPoint e = fenetre->GrilleToScreen(p);
        return {e.X, e.Y};
    }
    void Souris(QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus,
                Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QCursor::setPos(Zone()->mapToGlobal(p));
        QMouseEvent e(type, p, Zone()->mapToGlobal(p), bouton, tenus, mod);
        QApplication::sendEvent(Zone(), &e);
    }
    void Aller(TPoint p, Qt::MouseButtons tenus = Qt::NoButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Souris(QEvent::MouseMove, Ecran(p), Qt::NoButton, tenus, mod);
    }
    void Appuyer(TPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Souris(QEvent::MouseButtonPress, Ecran(p), b, b, mod);
    }
    void Relacher(TPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Souris(QEvent::MouseButtonRelease, Ecran(p), b, Qt::NoButton, mod);
    }
    // A move to the point, then a click there.
    void Cliquer(TPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        Aller(p, Qt::NoButton, mod);
        Appuyer(p, b, mod);
        Relacher(p, b, mod);
    }
    void Touche(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(fenetre->SB, Qt::Key(key), mod);
    }
    // Whether some pixel near p shows the colour on the buffer as it is now.
    bool CouleurPres(TPoint p, int32_t couleur)
    {
        const QImage& img = fenetre->SB->Tampon();
        const QColor attendu(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
        const QPoint e = Ecran(p);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (img.pixelColor(e.x() + dx, e.y() + dy).rgb() == attendu.rgb())
                    return true;
        return false;
    }
    // The messages beeped on the status line, in order.
    std::vector<std::string> Bips() const
    {
        std::vector<std::string> r;
        for (size_t i = 0; i + 1 < sink.appels.size(); ++i)
            if (sink.appels[i].genre == TMessageSinkEnregistreur::Genre::Bip
                && sink.appels[i + 1].genre == TMessageSinkEnregistreur::Genre::TexteStatut
                && sink.appels[i + 1].valeur == 3)
                r.push_back(sink.appels[i + 1].texte);
        return r;
    }
    bool ABipe(const std::string& texte) const
    {
        const auto b = Bips();
        return std::find(b.begin(), b.end(), texte) != b.end();
    }
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> r;
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Question)
                r.push_back(a.texte);
        return r;
    }
    std::string DernierStatut() const
    {
        const auto s = Statuts();
        return s.empty() ? std::string() : s.back();
    }
    // Saves the window and gives the file without its version lines.
    std::string Sauver()
    {
        EXPECT_TRUE(fenetre->CommandeSauver());
        return essai::SansVersion(essai::Lire(Doc().NomFichier));
    }
    // The saved file against the approved one of that name (SUITE_APPROUVER_REFERENCES=1 writes it).
    void ComparerAvecReference(const std::string& nom)
    {
        const std::string obtenu = Sauver();
        const std::string chemin = essai::Donnees("outils/" + nom);
        if (std::getenv("SUITE_APPROUVER_REFERENCES")) {
            std::filesystem::copy_file(Doc().NomFichier, chemin, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        EXPECT_EQ(obtenu, essai::SansVersion(essai::Lire(chemin))) << nom;
    }
    // Chooses the entry of the next popup the window opens.
    void ChoisirDansMenu(const std::string& entree)
    {
        fenetre->OuvrirMenu = [entree, this](QMenu& m, const QPoint&) {
            menusOuverts.push_back(m.objectName().toStdString());
            for (QAction* a : m.actions())
                if (a->text().toStdString() == entree) {
                    a->trigger();
                    return;
                }
        };
    }
    std::vector<std::string> menusOuverts;

    int NbSegments() { return Doc().LSeg.Count(); }
    TSegment* Seg(int i) { return Doc().LSeg.GetSegment(i); }
};

} // namespace petite
