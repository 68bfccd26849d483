# Writes the statistics-program fixtures of the import tests with R's haven
# (Debian's r-cran-haven), so that the reader is checked against files it did
# not write itself. Run from this folder: Rscript make-fixtures.R
suppressMessages(library(haven))
score <- c(12.5, 14, NA, 9.25, 11, -99, 13.75)
# SPSS: -99 is declared user-missing; the group codes carry value labels.
group <- labelled_spss(c(1, 2, 1, 2, 2, 1, 1), labels = c(control = 1, treated = 2))
spss <- data.frame(
  score = labelled_spss(score, na_values = -99, label = "Test score"),
  group = group,
  name = c("a", "b", "c", "d", "e", "f", "g"))
write_sav(spss, "scores.sav")
write_sav(spss, "scores.zsav", compress = "zsav")
# Stata: its own missing value, and a value-labelled byte variable.
stata <- data.frame(score = c(12.5, 14, NA, 9.25, 11, 8, 13.75),
                    group = labelled(c(1L, 2L, 1L, 2L, 2L, 1L, 1L), c(control = 1, treated = 2)))
write_dta(stata, "scores.dta", version = 15)
write_dta(stata, "scores_v8.dta", version = 8)
write_sas(data.frame(score = c(12.5, 14, NA, 9.25, 11, 8, 13.75)), "scores.sas7bdat")
