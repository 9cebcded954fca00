a
-- contoh data
b
-- CONTOH DATA