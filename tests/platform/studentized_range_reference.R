# Writes the reference tables of studentized_range_test.cpp (R 4.2.2):
#   Rscript tests/platform/studentized_range_reference.R
f <- function(x) sprintf("%.17g", x)
for (df in c(2, 5, 10, 30, 120, 1000, 4000, 30000))
  for (k in c(2, 3, 5, 10, 20))
    for (q in c(0.5, 1, 2, 3.5, 5, 8))
      cat(sprintf("    {%g, %g, %g, %s},\n", q, k, df, f(ptukey(q, k, df))))
cat("\n")
for (df in c(2, 5, 10, 30, 120, 30000))
  for (k in c(2, 3, 5, 10, 20))
    for (p in c(0.9, 0.95, 0.99))
      cat(sprintf("    {%g, %g, %g, %s},\n", p, k, df, f(qtukey(p, k, df))))
