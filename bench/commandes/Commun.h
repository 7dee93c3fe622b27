#pragma once
// What the command benchmarks share (bench/commandes.py runs them, one
// process per row): the processor time and peak memory of this process, the
// lines the runner reads on the standard output, and a message box that says
// yes to every question, as a user going on with the command would.
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <fstream>
#include <string>

#include "platform/BoiteMessage.h"

namespace banc {

// utime + stime of the whole process (every thread), in seconds.
inline double Processeur()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// VmHWM, in MiB.
inline double Pic()
{
    std::ifstream f("/proc/self/status");
    for (std::string l; std::getline(f, l);)
        if (l.rfind("VmHWM:", 0) == 0)
            return std::stod(l.substr(6)) / 1024;
    return 0;
}

// "BANC <étape> <processor s> <peak MiB> <detail>", flushed at once: the
// runner times the command from the "ouvert" line on.
inline void Dire(const char* etape, double processeur, const std::string& detail = {})
{
    std::printf("BANC %s %.3f %.1f %s\n", etape, processeur, Pic(), detail.c_str());
    std::fflush(stdout);
}

// Yes and OK to everything, each text on the error output (BANC_DIRE=1 shows
// them): the command goes on to its end as far as its questions allow.
class TBoiteOui : public platform::IBoiteMessage {
public:
    platform::ReponseMessage Afficher(const std::string&, const std::string& texte, platform::IconeMessage,
                                      platform::BoutonsMessage boutons) override
    {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return boutons == platform::BoutonsMessage::Ok || boutons == platform::BoutonsMessage::OkAnnuler
                   ? platform::ReponseMessage::Ok
                   : platform::ReponseMessage::Oui;
    }
    bool Saisir(const std::string&, const std::string& invite, std::string&) override
    {
        std::fprintf(stderr, "saisie: %s\n", invite.c_str());
        return false;
    }
};

// Lets the window paint what the command left.
inline void Peindre()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}


// A block tool as the mouse drives it over the whole drawing: "Vue entière",
// the tool (mode), a rectangle over all of the drawing area; then, for a
// move or a copy (poser), the block carried a little and set down, turned a
// quarter first by a right click (tourner).
template <class Fenetre>
void BlocSurTout(Fenetre& w, int mode, bool poser, bool tourner = false)
{
    w.Btn_VueEntier();
    Peindre();
    w.BtnSB(700, mode);
    auto* sb = w.SB;
    const int l = sb->viewport()->width() - 2, h = sb->viewport()->height() - 2;
    sb->OnMouseDown(8, 1, 1);
    sb->OnMouseMove(8, l / 2, h / 2);
    sb->OnMouseMove(8, l, h);
    sb->OnMouseUp(8, l, h);
    Peindre();
    if (poser) {
        if (tourner) {
            sb->OnMouseDown(16, l, h);
            sb->OnMouseUp(16, l, h);
        }
        sb->OnMouseMove(0, l - 10, h - 10);
        sb->OnMouseDown(8, l - 10, h - 10);
        sb->OnMouseUp(8, l - 10, h - 10);
    }
    Peindre();
}

// Opens chemin in the frame (quietly answered yes) and runs on its window
// the command named `commande` among `commandes`, each step painted and its
// processor time said; a dialog the command opens is shown, painted, then
// closed. The exit code of the benchmark program.
template <class Fenetre, class Cadre>
int OuvrirPuisExecuter(Cadre& cadre, const std::string& chemin, const std::string& commande,
                       const std::map<std::string, std::function<void(Fenetre&)>>& commandes)
{
    // "rien" only opens: what the document costs to open, and what its
    // opening said (bench/demarrage.py checks its documents are accepted).
    const auto c = commandes.find(commande);
    if (commande != "rien" && c == commandes.end()) {
        std::fprintf(stderr, "commande inconnue: %s\n", commande.c_str());
        return 2;
    }
    Peindre();
    TBoiteOui oui;
    platform::DefinirBoiteMessage(&oui);
    const double t0 = Processeur();
    Fenetre* w = cadre.OuvrirDocument(chemin);
    if (!w) {
        std::fprintf(stderr, "non ouvert\n");
        return 4;
    }
    Peindre();
    Dire("ouvert", Processeur() - t0);
    w->ExecuterDialogue = [](QDialog& q) {
        q.show();
        QApplication::processEvents();
        return int(QDialog::Rejected);
    };
    const double t1 = Processeur();
    if (c != commandes.end())
        c->second(*w);
    Peindre();
    Dire("fait", Processeur() - t1);
    std::fflush(stderr);
    std::_Exit(0);
}

} // namespace banc
