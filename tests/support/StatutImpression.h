#pragma once
// The frame's message panel through a run of prints to PDF files: a file
// written is told there; a print that fails (its folder cannot take the file)
// or that is cancelled leaves no word of the file an earlier print wrote.
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "editing/Demarrage.h"
#include "editing/LigneStatut.h"
#include "platform/qt/ImprimanteQt.h"
#include "support/BoiteEnregistree.h"

namespace essai {

// `imprimer` runs the program's print command on its open document as the
// user does; the PDF printer answers each job's file from the table. The
// program's printer is the system's default again afterwards (none).
inline void VerifierStatutApresImpressions(const std::filesystem::path& dossier, const TLigneStatut& ligne,
                                           const BoiteEnregistree& boite, const std::function<void()>& imprimer)
{
    auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5),
                                                         QPageLayout::Portrait, 150);
    std::string reponse;
    pdf->ChoisirFichierPdf = [&reponse](const std::string&) { return reponse; };
    AnnoncerImpressions(*pdf);
    platform::DefinirImprimante(std::move(pdf));
    struct Cas {
        const char* nom;
        std::string fichier; // the answer to the file dialog, "" cancels
        bool ecrit;
        bool avertit;
    };
    const Cas table[] = {
        {"written", (dossier / "a.pdf").string(), true, false},
        {"folder missing", (dossier / "absent" / "b.pdf").string(), false, true},
        {"written again", (dossier / "c.pdf").string(), true, false},
        {"cancelled", "", false, false},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.nom);
        reponse = c.fichier;
        const size_t avant = boite.messages.size();
        imprimer();
        EXPECT_EQ(boite.messages.size() - avant, c.avertit ? 1u : 0u);
        if (!c.fichier.empty()) {
            EXPECT_EQ(std::filesystem::exists(c.fichier), c.ecrit);
        }
        EXPECT_EQ(ligne.Texte(ligne.PanneauMessage()), c.ecrit ? "Impression enregistrée dans " + c.fichier : "");
    }
    platform::DefinirImprimante(nullptr);
}

} // namespace essai
