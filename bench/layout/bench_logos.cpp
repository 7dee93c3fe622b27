// Memory of a board whose nine logos name one 8000 x 8000 JPEG: the logos
// share one decoded picture, decoded at half its size (4000 x 4000, 64 MB of
// pixels, where the full size took 256 MB and nine copies 2.3 GB), so the
// whole open stays well under 300 MB (about 70 MB). Reports the process's
// peak resident memory after the open, in megabytes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "../../tests/support/ImagesTest.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

namespace {

void BM_NeufLogosDUneGrandeImage(benchmark::State& state)
{
    const auto dossier = std::filesystem::temp_directory_path() / ("bench_logos_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const std::string image = (dossier / "grande.jpg").string();
    platform::EcrireFichierAtomique(image, images_test::FaireJpeg(8000, 8000, images_test::CouleurJpegTest));
    platform::TStringList l;
    l.Add("<< Zoduv Plavirex >>");
    l.Add("\u00A4#Logo\u00A4");
    for (int i = 0; i < 9; ++i)
        l.Add(std::to_string(i * 1000) + "\u00B70\u00B71000\u00B71000\u00B7" + image + "\u00B71\u00B71000\u00B76\u00B70\u00B7");
    l.Add("\u00A4#FIN\u00A4");
    const std::string carte = (dossier / "logos.pv5").string();
    l.SaveToFile(carte);
    for (auto _ : state) {
        const auto t = TTypon::Ouvrir(carte);
        benchmark::DoNotOptimize(t->LLogo.Count());
    }
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    state.counters["pic_Mo"] = double(r.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(dossier);
}

} // namespace

BENCHMARK(BM_NeufLogosDUneGrandeImage)->Iterations(1)->Unit(benchmark::kMillisecond);
