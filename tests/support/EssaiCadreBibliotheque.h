#pragma once
// What the two library editors' frame tests share: the program standing in a
// folder of a temporary root under its own name and title, the frame
// (`TCadre`) made and shown at a fixed size, its commands clicked by name,
// the command items enabled, and fixtures copied into the root.
#include <QApplication>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "platform/ProgrammeCourant.h"
#include "platform/qt/CanvasQt.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"

namespace essai {

template <class TCadre>
class TestCadreBibliotheque : public ::testing::Test {
protected:
    // executable: the program's file name; titre: its application title.
    TestCadreBibliotheque(const std::string& executable, const std::string& titre)
    {
        dossierProgramme = env.racine / "programmes";
        std::filesystem::create_directories(dossierProgramme);
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((dossierProgramme / executable).string());
        platform::DefinirTitreApplication(titre);
        platform::InstallerFabriqueBitmapQt();
    }
    ~TestCadreBibliotheque() override
    {
        mdi.reset();
        QApplication::processEvents();
        platform::DefinirCheminExecutable(ancienExe);
    }
    TCadre& Creer()
    {
        mdi = std::make_unique<TCadre>();
        mdi->resize(1280, 800);
        mdi->show();
        QApplication::processEvents();
        return *mdi;
    }
    void Cliquer(const std::string& nom)
    {
        toolbar::TzbBarItem* item = mdi->Item(nom);
        ASSERT_NE(item, nullptr) << nom;
        item->OnClick(item);
        QApplication::processEvents();
    }
    std::set<std::string> ItemsActifs() const
    {
        std::set<std::string> r;
        for (int i = 0; i < mdi->Manager()->ItemCount(); ++i) {
            toolbar::TzbBarItem* item = mdi->Manager()->Items(i);
            const bool commande = dynamic_cast<toolbar::TzbBarButton*>(item)
                                  || dynamic_cast<toolbar::TzbBarListItem*>(item);
            if (commande && item->Enabled() && item->Visible() == toolbar::ivAlways)
                r.insert(item->Name());
        }
        return r;
    }
    // The fixture `source` copied as `nom` into the root's folder `dossier`.
    std::string CopieDans(const std::string& dossier, const std::string& source, const std::string& nom)
    {
        const auto p = env.racine / dossier / nom;
        std::filesystem::create_directories(p.parent_path());
        std::filesystem::copy_file(source, p, std::filesystem::copy_options::overwrite_existing);
        return p.string();
    }

    EnvironnementTemporaire env;
    BoiteEnregistree boite;
    std::filesystem::path dossierProgramme;
    std::string ancienExe;
    std::unique_ptr<TCadre> mdi;
};

} // namespace essai
