#pragma once
// A document whose number field a damaged copy turned into megabytes of
// letters, opened through a program's frame: the refusal comes at once, in
// the program's own Qt message box, whose text quotes only the start of the
// field besides the file and the line, and the file stays as it was. A box
// that quoted the whole field would keep the program busy for minutes
// laying it out.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/qt/BoiteMessageQt.h"
#include "support/AutresSortes.h"
#include "support/BoiteEnregistree.h"

namespace essai {

// Shows each message in the Qt box the programs install and closes it as
// soon as it is up, keeping the texts.
class BoiteQtFermee : public platform::IBoiteMessage {
public:
    platform::ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                      platform::IconeMessage icone, platform::BoutonsMessage boutons) override
    {
        textes.push_back(texte);
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) b->accept();
        });
        return qt.Afficher(titre, texte, icone, boutons);
    }
    bool Saisir(const std::string&, const std::string&, std::string&) override { return false; }

    platform::TBoiteMessageQt qt;
    std::vector<std::string> textes;
};

// texte written to chemin and opened by ouvrir (see below) with the Qt box:
// at once, one message that starts with lieu, holds attendu and stays short,
// and the file untouched.
inline void RefusRapide(const std::string& texte, const std::string& chemin, const std::string& lieu,
                        const std::string& attendu, BoiteEnregistree& boite,
                        const std::function<void(const std::string&)>& ouvrir)
{
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << texte;

    BoiteQtFermee qt;
    platform::DefinirBoiteMessage(&qt);
    const auto t0 = std::chrono::steady_clock::now();
    ouvrir(chemin);
    const auto duree = std::chrono::steady_clock::now() - t0;
    platform::DefinirBoiteMessage(&boite);

    EXPECT_LT(duree, std::chrono::seconds(2));
    ASSERT_EQ(qt.textes.size(), 1u);
    const std::string& message = qt.textes[0];
    EXPECT_EQ(message.substr(0, lieu.size()), lieu);
    EXPECT_NE(message.find(attendu), std::string::npos) << message.substr(0, 400);
    EXPECT_LT(message.size(), lieu.size() + 4 * platform::LongueurCitation);
    EXPECT_EQ(OctetsFichier(chemin), texte);
}

// The document at exemple with the field that follows the first occurrence
// of avant (a number) made a long run of "B", written to chemin and opened by
// ouvrir as the program's frame opens a file (ouvrir checks what the frame
// shows after it), twice: a few megabytes, refused for the field's length,
// and a few thousand characters, within that limit, refused as a number
// quoted in part. boite is the test's own box, put back after.
inline void ChampEnormeRefuse(const std::filesystem::path& exemple, const std::string& avant, const std::string& chemin,
                              BoiteEnregistree& boite, const std::function<void(const std::string&)>& ouvrir)
{
    const std::string original = OctetsFichier(exemple);
    const size_t debut = original.find(avant);
    ASSERT_NE(debut, std::string::npos) << avant;
    const size_t champ = debut + avant.size();
    const size_t fin = original.find('\xB7', champ);
    ASSERT_NE(fin, std::string::npos);
    const auto ligne = std::count(original.begin(), original.begin() + std::ptrdiff_t(champ), '\n') + 1;
    const std::string lieu = "Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : ";

    for (const size_t longueur : {size_t{3'000'000}, size_t{9'000}}) {
        SCOPED_TRACE(longueur);
        std::string texte = original;
        texte.replace(champ, fin - champ, std::string(longueur, 'B'));
        const std::string attendu = longueur > 10'000
                                        ? "Champ trop long (" + std::to_string(longueur) + " caract\u00E8res, au plus 10000)"
                                        : "'" + std::string(platform::LongueurCitation, 'B') + "\u2026'";
        RefusRapide(texte, chemin, lieu, attendu, boite, ouvrir);
    }
}

// The same for a header: the line entete of the document at exemple (as
// the file holds it, "\xA4" + name + "\xA4") renamed debut + a long run of
// "9" (debut in Windows-1252, as the file holds it): a megabyte, refused at
// its line for its length, and a few thousand characters, within that
// limit, refused by the reader where it names the header; refus is that
// refusal, its quote of the name included (see NomCite).
inline void EnteteEnormeRefuse(const std::filesystem::path& exemple, const std::string& entete, const std::string& debut,
                               const std::string& refus, const std::string& chemin, BoiteEnregistree& boite,
                               const std::function<void(const std::string&)>& ouvrir)
{
    const std::string original = OctetsFichier(exemple);
    const size_t p = original.find(entete);
    ASSERT_NE(p, std::string::npos) << entete;
    const auto ligne = std::count(original.begin(), original.begin() + std::ptrdiff_t(p), '\n') + 1;
    const std::string fichier = "Fichier " + chemin + ", ligne ";

    for (const size_t longueur : {size_t{1'000'000}, size_t{5'000}}) {
        SCOPED_TRACE(longueur);
        std::string texte = original;
        texte.replace(p, entete.size(), "\xA4" + debut + std::string(longueur, '9') + "\xA4");
        // One Windows-1252 byte is one character; the line's marks count.
        const size_t caracteres = debut.size() + longueur + 2;
        if (caracteres > 10'000)
            RefusRapide(texte, chemin, fichier + std::to_string(ligne) + " : ",
                        "En-t\u00EAte trop long (" + std::to_string(caracteres) + " caract\u00E8res, au plus 10000)",
                        boite, ouvrir);
        else
            RefusRapide(texte, chemin, fichier, refus, boite, ouvrir);
    }
}

// A header name that starts with debut (UTF-8), followed by "9"s, as a
// message quotes it: its first LongueurCitation characters and "…".
inline std::string NomCite(const std::string& debut)
{
    std::string cite = debut;
    size_t n = 0;
    for (const char c : debut) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return cite + std::string(platform::LongueurCitation - n, '9') + "\u2026";
}

} // namespace essai
