// Setting the text of a tree-view combo finds its node ignoring case: with
// 10,000 nodes this must stay well under 5 ms.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidgetItem>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarTreeView.h"
#include "toolbar/zbBarTreeViewCombo.h"

using namespace toolbar;

namespace {

void Application()
{
    static int argc = 1;
    static char nom[] = "bench_toolbar";
    static char* argv[] = {nom, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// 100 groups of 99 leaves under them, 10,000 nodes in all; the texts alternate
// between two leaves far apart, in another letter case than the nodes'.
void BM_TexteArbre10000(benchmark::State& state)
{
    Application();
    TComponent proprietaire(nullptr);
    auto* combo = new TzbBarTreeViewCombo(&proprietaire);
    TzbBarTreeView* t = combo->Tree();
    for (int g = 0; g < 100; ++g) {
        auto* groupe = new QTreeWidgetItem(QStringList(QStringLiteral("Groupe %1").arg(g)));
        for (int f = 0; f < 99; ++f)
            groupe->addChild(new QTreeWidgetItem(QStringList(QStringLiteral("Composant %1-%2").arg(g).arg(f))));
        t->addTopLevelItem(groupe);
    }
    const std::string textes[2] = {"composant 0-1", "COMPOSANT 99-98"};
    int i = 0;
    for (auto _ : state) {
        combo->SetText(textes[i]);
        i = 1 - i;
        benchmark::DoNotOptimize(combo->CurrentNode());
    }
    // A node changed: the next search builds its index again.
    t->topLevelItem(50)->child(3)->setText(0, QStringLiteral("Renommé"));
    combo->SetText("renommé");
    if (!combo->CurrentNode())
        state.SkipWithError("node not found");
}
BENCHMARK(BM_TexteArbre10000)->Unit(benchmark::kMicrosecond);

// The first search after the nodes changed: the index is built.
void BM_TexteArbre10000Reindexe(benchmark::State& state)
{
    Application();
    TComponent proprietaire(nullptr);
    auto* combo = new TzbBarTreeViewCombo(&proprietaire);
    TzbBarTreeView* t = combo->Tree();
    for (int n = 0; n < 10000; ++n)
        t->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("Noeud %1").arg(n))));
    int i = 0;
    for (auto _ : state) {
        t->topLevelItem(0)->setText(0, QStringLiteral("Noeud %1").arg(i % 2 ? 0 : -1));
        combo->SetText(i % 2 ? "noeud 9999" : "NOEUD 5000");
        ++i;
    }
}
BENCHMARK(BM_TexteArbre10000Reindexe)->Unit(benchmark::kMicrosecond);

} // namespace
