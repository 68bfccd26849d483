# The exact p of the Friedman cases of tests/platform/repeated_measures_stats_test.cpp:
# Rscript tests/platform/friedman_exact.R
# Exact p of Friedman's chi-square by brute force: every subject's values
# shuffled among the conditions in all k! orders, every combination of the
# subjects' orders counted once.
perms <- function(v) {
  if (length(v) == 1) return(matrix(v, 1))
  out <- NULL
  for (i in seq_along(v)) out <- rbind(out, cbind(v[i], perms(v[-i])))
  out
}
exact_friedman <- function(Y) {
  n <- nrow(Y); k <- ncol(Y)
  R <- t(apply(Y, 1, rank))                # mid-ranks within each subject
  stat <- function(M) sum(colSums(M)^2)
  obs <- stat(R)
  P <- lapply(1:n, function(i) perms(R[i, ]))
  idx <- as.matrix(expand.grid(lapply(P, function(p) seq_len(nrow(p)))))
  s <- apply(idx, 1, function(ix) stat(do.call(rbind, lapply(1:n, function(i) P[[i]][ix[i], ]))))
  mean(s >= obs - 1e-9)
}
show <- function(name, ...) cat(name, format(exact_friedman(cbind(...)), digits = 15), "\n")
show("guide", c(3, 2, 4, 1, 3, 2), c(4, 3, 3, 2, 4, 3), c(5, 4, 5, 3, 5, 4))
show("ties", c(1, 2, 3, 2, 5), c(2, 2, 4, 1, 5), c(3, 1, 4, 3, 6))
show("two", c(1, 2, 3, 4), c(2, 3, 3, 5))
show("four", c(5, 3, 8, 2), c(6, 4, 7, 2), c(9, 6, 9, 4), c(7, 5, 6, 3))
show("smallest", c(1, 2), c(2, 1))
show("ten pairs", c(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), c(2, 2, 5, 3, 7, 6, 9, 8, 12, 10))
show("four by three with ties", c(1, 1, 2), c(2, 1, 3), c(2, 3, 1), c(4, 3, 5))
show("four subjects", c(1, 1, 1, 1), c(2, 2, 2, 3), c(3, 3, 3, 2))
