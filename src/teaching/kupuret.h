#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/container.h"
#include "platform/controls.h"
#include "platform/scene_object.h"
#include "platform/screen_context.h"
#include "teaching/bar_piles.h"
#include "teaching/running_sample.h"

namespace teaching {

// The cube and bar simulation: a two-colour sample of whole numbers built
// bar by bar, with every descriptive statistic of both colours and of the
// whole sample shown after each addition. Every bar placed is a copy of a
// template kept in `placed`, so a screen draws exactly what this holds.
class kupuret {
  public:
    using IntList = std::vector<std::int32_t>;
    using Label = platform::TextLabel;

    explicit kupuret(platform::ScreenContext& context);

    void setup();

    // The statistics routines: each reads a list (or the counts) and writes
    // labels only. The refreshes after an addition show the same figures
    // from the running samples, which follow the lists as they grow.
    void ortalamahesapla(const IntList& gelendizi, Label& sonuc) const;
    void stndhesapla(const IntList& gelendizi, Label& sonuc) const;
    void modbul(const IntList& gelendizi, Label& sonuc) const;
    void medianhesapla(const IntList& gelenveri, Label& sonuc) const;
    void gozlemvemaxmin(const IntList& gelendizi, Label& sonuc_n, Label& sonuc_max,
                        Label& sonuc_min, Label& sonuc_ranj) const;
    void toplamhesapla(const IntList& gelendizi, Label& sonuc) const;
    void tumtoplamhesapla(const IntList& gelendizi1, const IntList& gelendizi2, Label& sonuc) const;
    void kat_modhesapla();
    void kat_toplamhesapla();
    void yüzde_hesapla(Label& sonuc_m, Label& sonuc_k, Label& sonuc_top) const;
    void totalmodbul(Label& sonuc) const;

    // The additions, the categorical refreshes, the fixed sequence, the
    // worked examples and clearing.
    void kirmizicubukuret();
    void mavicubukuret();
    void rastgele_nicel_uret();
    void kirmiziekle(std::int32_t ekleneceksayi, std::int32_t yukseklik);
    void maviekle(std::int32_t ekleneceksayi, std::int32_t yukseklik);
    void kirmizikupuret();
    void mavikupuret();
    void rastgele_nitel_uret();
    void mavicubukuret_sirali();
    void veriuret_ornek1();
    void veriuret_ornek2();
    void veriuret_ornek3();
    void veriuret_ornek4();
    void veriuret_ornek5();
    void veriuret_ornek6();
    void veriuret_ornek7();
    void veriuret_ornek8();
    void veriuret_al_1();
    void veriuret_al_2();
    void veritemizle();

    std::int32_t placed_count() const { return static_cast<std::int32_t>(placed.size()); }

    IntList data, kirdata, mavdata;
    std::int32_t k = 0, m = 0;
    std::int32_t anlikdeger = 0;
    std::int32_t sira = 1;

    // Set by the layout: the bar templates and their spawn points, and the
    // scale of the simulation's own object.
    platform::SceneObject kirimizicubuk;
    platform::SceneObject mavicubuk;
    platform::SceneObject uretilecekkonum;
    platform::SceneObject uretilecekkonum2;
    platform::Vector3 scale{1, 1, 1};
    // The bar copies, under the tag of their template.
    platform::Container<platform::SceneObject> placed;
    // Where each copy stands in the drawing, following `placed`.
    BarPiles piles;

    Label kirmizi, kirmizi2, mavi, mavi2, toplam, toplam2, mod;
    Label yuzde_k, yuzde_m, yuzde_top;
    Label kn, mn, tn, kort, mort, toport, kstn, mst, topstn;
    Label kirmedian, mavimedian, topmed, kirmod, mavimod, toplammod;
    Label kmax, mmax, topmax, kmin, mmin, topmin, rk, rm, rt;
    Label toplamkirmizi, toplammavi, toplamtoplam;
    Label uzunlukyazi, tumdata, kirmizidata, mavidata, adimsayar;

  private:
    // A copy added at the end is piled on; any other change piles afresh.
    void follow_placed();

    struct Addition {
        std::int32_t value;
        std::int32_t height;
    };

    void place(platform::SceneObject& bar_template, const platform::SceneObject& spawn,
               platform::Vector3 template_scale, float raise);
    platform::Vector3 red_scale(std::int32_t value) const;
    platform::Vector3 blue_scale(std::int32_t value) const;
    void append_red(std::int32_t value);
    void append_blue(std::int32_t value);
    void red_group_refresh();
    void blue_group_refresh();
    void whole_sample_refresh();
    // What the routines write, from a running sample.
    void show_mean(const RunningSample& sample, Label& sonuc) const;
    void show_standard_deviation(const RunningSample& sample, Label& sonuc) const;
    void show_mode(const RunningSample& sample, Label& sonuc) const;
    void show_median(const RunningSample& sample, Label& sonuc) const;
    void show_count_and_extremes(const RunningSample& sample, Label& sonuc_n, Label& sonuc_max,
                                 Label& sonuc_min, Label& sonuc_ranj) const;

    void closing_refresh();
    void load_example(std::string_view title, const std::vector<Addition>& red,
                      const std::vector<Addition>& blue);
    std::string integer_text(std::int64_t value) const;

    const platform::NumberCulture& culture_;
    platform::DiagnosticLog& log_;
    platform::RandomSource& random_;
    RunningSample red_sample_, blue_sample_, whole_sample_;
};

}  // namespace teaching
