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
        const std::string attendu = longueur > 10'000
                                        ? "Champ trop long (" + std::to_string(longueur) + " caract\u00E8res, au plus 10000)"
                                        : "'" + std::string(platform::LongueurCitation, 'B') + "\u2026'";
        EXPECT_NE(message.find(attendu), std::string::npos) << message.substr(0, 400);
        EXPECT_LT(message.size(), lieu.size() + 4 * platform::LongueurCitation);
        EXPECT_EQ(OctetsFichier(chemin), texte);
    }
}

} // namespace essai
