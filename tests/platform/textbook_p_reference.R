# Prints the reference rows of textbook_p_test.cpp: Rscript tests/platform/textbook_p_reference.R
set.seed(7)
f <- function(v) sprintf("%.17g", v)
for (n in c(5, 9, 10, 12, 20, 100)) { x <- rnorm(n); y <- x + rnorm(n) * 2; t <- cor.test(x, y, method = "spearman")
  cat(sprintf("{%s, %d, %s},  // cor.test(x, y, method = \"spearman\"), set.seed(7) draws\n", f(t$estimate), n, f(t$p.value))) }
for (n in c(8, 30, 60)) { x <- rnorm(n); y <- x + rnorm(n) * 2; t <- cor.test(x, y, method = "kendall")
  cat(sprintf("{%s, %d, %s},  // kendall\n", f(t$estimate), n, f(t$p.value))) }
for (nn in list(c(5, 6), c(12, 9), c(49, 30), c(50, 55))) { x <- rnorm(nn[1]); y <- rnorm(nn[2]) + 0.4; t <- wilcox.test(x, y)
  cat(sprintf("{%s, %d, %d, %s},  // wilcox\n", f(t$statistic), nn[1], nn[2], f(t$p.value))) }
for (n in c(8, 20, 49, 60)) { x <- rnorm(n) + 0.3; t <- wilcox.test(x)
  cat(sprintf("{%s, %d, %s},  // signed\n", f(t$statistic), n, f(t$p.value))) }
for (k in list(c(4,4), c(3,10), c(0,5), c(7, 9))) cat(sprintf("{%d, %d, %s},  // binom.test(%d, %d)\n", k[1], k[2], f(binom.test(k[1], k[2])$p.value), k[1], k[2]))
