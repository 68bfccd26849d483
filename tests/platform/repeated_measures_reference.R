# The reference figures of tests/platform/repeated_measures_stats_test.cpp:
# Rscript tests/platform/repeated_measures_reference.R (R 4.2.2 with car).
library(car)
rm_ref <- function(name, ...) {
  Y <- cbind(...); n <- nrow(Y); k <- ncol(Y)
  score <- c(Y); cond <- factor(rep(1:k, each=n)); subj <- factor(rep(1:n, k))
  s <- summary(aov(score ~ cond + Error(subj/cond)))
  e1 <- s[[1]][[1]]; e2 <- s[[2]][[1]]
  cat(name, ": SScond", format(e2$"Sum Sq"[1], digits=15), "SSerr", format(e2$"Sum Sq"[2], digits=15),
      "SSsubj", format(e1$"Sum Sq"[1], digits=15), "F", format(e2$"F value"[1], digits=15), "p", format(e2$"Pr(>F)"[1], digits=15), "\n")
  if (k >= 3 && n >= k) {
    m <- mauchly.test(lm(Y ~ 1), X = ~1)
    cat("  mauchly W", format(m$statistic, digits=15), "p", format(m$p.value, digits=15), "\n")
    idata <- data.frame(cond=factor(1:k))
    a <- suppressWarnings(summary(Anova(lm(Y ~ 1), idata=idata, idesign=~cond, type=3), multivariate=FALSE))
    pa <- a$pval.adjustments
    cat("  GG", format(pa[1,1], digits=15), "pGG", format(pa[1,2], digits=15), "HF", format(pa[1,3], digits=15), "pHF", format(pa[1,4], digits=15), "\n")
  }
}
rm_ref("guide", c(5, 7, 6, 8, 4, 6), c(6, 7, 8, 8, 5, 8), c(8, 8, 7, 10, 6, 9))
rm_ref("four", c(10, 12, 9, 14, 11, 13, 8), c(11, 15, 10, 13, 14, 16, 9), c(14, 15, 13, 18, 15, 19, 12), c(13, 19, 12, 17, 16, 21, 10))
rm_ref("two", c(1, 2, 4, 3), c(2, 5, 4, 6))
rm_ref("smallest2x2", c(1, 2), c(3, 5))
rm_ref("nlessk", c(1, 2), c(3, 5), c(2, 9))
rm_ref("k3n3", c(1, 2, 4), c(3, 5, 4), c(2, 9, 7))

rm_ref("mauchlysig", c(1, 2, 3, 4, 5, 6, 7, 8), c(1.5, 2.4, 3.6, 4.5, 5.4, 6.6, 7.5, 8.4), c(9, 1, 12, 3, 15, 2, 11, 4))
rm_ref("five", c(3, 5, 4, 6, 5, 7), c(4, 5, 6, 6, 7, 8), c(5, 7, 6, 8, 8, 9), c(6, 6, 8, 9, 8, 10), c(7, 8, 8, 10, 9, 12))
