#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/screen_context.h"

namespace teaching {

// The sums-of-squares calculator: two typed lists x and y, their sums, sums
// of squares, variances and corrected sums of squares with the written-out
// steps, the cross-products SP and r, and a summary line of each list.
// Every operation reads its list again from the label, so an edited list
// recomputes.
class toplamakodu {
  public:
    using Label = platform::TextLabel;

    explicit toplamakodu(platform::ScreenContext& context);

    void xverileri_cek(Label& veri);
    void xtoplamhesapla(Label& veri);
    void xkareleritopla(Label& veri);
    void xort(Label& veri);
    void xkthesapla();
    void xvar(Label& unused);
    void xsonucyaz(Label& unused);
    void xdetaylisonucyaz();
    void xkthesaplaveyaz();

    void yverileri_cek(Label& veri);
    void ytoplamhesapla(Label& veri);
    void ykareleritopla(Label& veri);
    void yort(Label& veri);
    void ykthesapla();
    void yvar(Label& unused);
    void ysonucyaz(Label& unused);
    void ydetaylisonucyaz();
    void ykthesaplaveyaz();

    void carpimlartop();
    void ctyaz();

    void hesapla_x();
    void hesapla_y();

    // The summary statistics, each rounded to four places.
    static double Mean(const std::vector<double>& data);
    static double Mode(const std::vector<double>& data);
    // Sorts `data` ascending in place first, as the exchange passes below
    // would leave it.
    static double Median(std::vector<double>& data);
    static double Variance(const std::vector<double>& data);
    static double StandardDeviation(const std::vector<double>& data);
    static double MaxValue(const std::vector<double>& data);
    static double MinValue(const std::vector<double>& data);
    static void exchange(std::vector<double>& data, std::size_t m, std::size_t n);

    std::vector<double> xsayilar, ysayilar;
    std::int32_t xn = 0, yn = 0;
    double xtoplam = 0, ytoplam = 0;
    double xsadecekareler = 0, ysadecekareler = 0;
    double xkarelertoplamifark = 0, ykarelertoplamifark = 0;
    double sadececarpimlartoplami = 0, carpimlartoplamifark = 0, carpimlartoplamisonuc = 0;

    Label gelenverilerx, gelenverilery;
    Label XTOP, YTOP, XKARE, YKARE, XORT, YORT, XN, YN, XVAR, YVAR;
    Label ktx_sonuc, kty_sonuc, ktx_detay, kty_detay;
    Label ct, ct_detay, kor;
    Label tumx, tumy;

    // Under each list: where its last read stopped and why (the piece as
    // typed, and that single spaces separate the numbers); empty after a
    // read that went through.
    Label x_note, y_note;
    // The notes' sentences in the screen's language, from the layout. {0}
    // stands for a piece as typed, {1} for a number in the form the lists
    // are read in; in read_before_words {0} is how many numbers were read.
    std::string empty_list_words;
    std::string leading_space_words;
    std::string double_space_words;
    std::string not_a_number_words;
    std::string read_before_words;

  private:
    // One list with its fields and labels, so x and y share every step.
    struct Side {
        std::vector<double>& numbers;
        std::int32_t& count;
        double& sum;
        double& squares;
        double& corrected;
        Label& input;
        Label& sum_label;
        Label& squares_label;
        Label& mean_label;
        Label& count_label;
        Label& variance_label;
        Label& corrected_label;
        Label& step_label;
        Label& summary;
        Label& note;
    };
    Side x_side();
    Side y_side();

    bool read(Side side, Label& veri);
    // Why the read of `pieces` stopped at piece `at`.
    std::string read_problem(const std::vector<std::string_view>& pieces, std::size_t at) const;
    bool sum_up(Side side, Label& veri);
    bool square_up(Side side, Label& veri);
    bool mean_of(Side side, Label& veri);
    void corrected_sum(Side side);
    void variance_of(Side side);
    void write_corrected(Side side);
    void write_step(Side side);
    bool work_through(Side side);
    void summarise(Side side);
    std::string number_text(double value) const;

    const platform::NumberCulture& culture_;
};

}  // namespace teaching
