-- ============================================================================
-- CUSTOMER FEEDBACK TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Umpan balik customer dari survei, kasir, website, email, tiket
--              layanan dan penanganan keluhan, dengan rating kepuasan 1 - 5
--              (CSAT), skor rekomendasi 0 - 10 (NPS) dan komentar.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel customer_feedback dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke customer_feedback: di katalog ini tidak ada, tetapi
--              tabel Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer harus sudah ada sebelum script ini
-- dijalankan.
-- Urutan insert: customer lebih dulu bila pengirim dikenal, lalu feedback.
-- Customer yang sudah memberi feedback tidak bisa dihapus (RESTRICT).
-- customer_id boleh kosong: feedback anonim dari struk POS atau form website
-- tetap dicatat tanpa data customer.
-- Dokumen asal feedback (tiket, keluhan, faktur, struk) ditulis sebagai
-- reference_number tanpa foreign key karena bisa berasal dari beberapa tabel.
--
-- Relasi:
--   customer_id → customer.customer_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS customer_feedback CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: customer_feedback
-- Description: Satu baris per umpan balik atau jawaban survei dari customer
-- ----------------------------------------------------------------------------
CREATE TABLE customer_feedback (
    customer_feedback_id  VARCHAR(36) PRIMARY KEY,
    feedback_date         DATE NOT NULL DEFAULT CURRENT_DATE,
    customer_id           VARCHAR(36),
    source_type           VARCHAR(20) NOT NULL,
    reference_number      VARCHAR(20),
    rating                INTEGER NOT NULL,
    nps_score             INTEGER,
    comment               TEXT,
    is_follow_up_required BOOLEAN NOT NULL DEFAULT FALSE,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT chk_customer_feedback_source_type CHECK (source_type IN ('survey', 'pos', 'website', 'email', 'service_ticket', 'complaint')),
    CONSTRAINT chk_customer_feedback_rating CHECK (rating >= 1 AND rating <= 5),
    CONSTRAINT chk_customer_feedback_nps_score CHECK (nps_score >= 0 AND nps_score <= 10),

    CONSTRAINT fk_customer_feedback_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT
);

CREATE INDEX idx_customer_feedback_customer ON customer_feedback(customer_id);
CREATE INDEX idx_customer_feedback_date ON customer_feedback(feedback_date);
CREATE INDEX idx_customer_feedback_source_date ON customer_feedback(source_type, feedback_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   customer_id           : pengirim feedback; kosong untuk feedback anonim
--   source_type           : asal feedback: survey (survei berkala), pos (QR di
--                           struk kasir), website, email, service_ticket
--                           (survei setelah tiket closed) atau complaint
--                           (survei setelah keluhan closed)
--   reference_number      : nomor dokumen yang dinilai: TKT-..., CMP-...,
--                           INV-... atau POS-...; kosong untuk feedback umum
--   rating                : kepuasan 1 (sangat tidak puas) sampai 5 (sangat
--                           puas); dasar CSAT
--   nps_score             : jawaban "seberapa mungkin Anda merekomendasikan
--                           kami" 0 - 10
--   comment               : komentar bebas dari customer, disimpan apa adanya
--   is_follow_up_required : TRUE bila feedback perlu ditindaklanjuti (rating
--                           <= 2 atau komentar berisi keluhan)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +---------------+-----------+----------------+------------------+--------+-----------+--------------------------------------------+-----------------------+
-- | feedback_date | customer  | source_type    | reference_number | rating | nps_score | comment                                    | is_follow_up_required |
-- +---------------+-----------+----------------+------------------+--------+-----------+--------------------------------------------+-----------------------+
-- | 2026-05-11    | CUST-0001 | service_ticket | TKT-202605-0001  |      5 |         9 | Masalah login selesai dalam 3 jam          | false                 |
-- | 2026-05-14    | CUST-0002 | service_ticket | TKT-202605-0002  |      3 |         6 | Jawaban benar tapi baru dibalas besok pagi | true                  |
-- | 2026-05-16    | (kosong)  | pos            | POS-202605-0015  |      4 | (kosong)  | Antrean kasir cepat                        | false                 |
-- | 2026-05-22    | CUST-0001 | survey         | INV-202605-0001  |      4 |         8 | Barang lengkap, faktur rapi                | false                 |
-- | 2026-05-27    | CUST-0003 | website        | (kosong)         |      2 |         3 | Mouse yang dibeli cepat rusak              | true                  |
-- | 2026-05-29    | CUST-0001 | complaint      | CMP-202605-0001  |      5 |        10 | Unit pengganti dikirim keesokan harinya    | false                 |
-- +---------------+-----------+----------------+------------------+--------+-----------+--------------------------------------------+-----------------------+
--
-- Perhitungan indikator dari contoh di atas:
--   CSAT             : feedback dengan rating 4 atau 5 dibagi semua feedback =
--                      4 / 6 = 66.7%
--   NPS              : dari 5 jawaban nps_score: promoter (9 - 10) = 2,
--                      passive (7 - 8) = 1, detractor (0 - 6) = 2; NPS = (2 -
--                      2) / 5 x 100 = 0
--   Rata-rata rating : (5 + 3 + 4 + 4 + 2 + 5) / 6 = 3.83
--
-- Feedback CUST-0003 tanggal 2026-05-27 ditindaklanjuti menjadi tiket
-- TKT-202605-0005 (klaim garansi mouse wireless).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Feedback tidak diubah setelah masuk: rating dan comment adalah jawaban
--    customer. Koreksi hanya pada is_follow_up_required dan kolom audit.
-- 2. rating memakai skala 1 - 5 dan nps_score skala 0 - 10 sesuai metode umum
--    CSAT dan NPS; jangan mencampur skala lain ke kolom yang sama. Untuk
--    survei dengan banyak pertanyaan, simpan jawaban per pertanyaan di tabel
--    terpisah dan taruh ringkasannya di sini.
-- 3. Hitung CSAT dan NPS per bulan dan per source_type
--    (idx_customer_feedback_source_date); jangan menyimpan hasil hitungan di
--    tabel ini.
-- 4. Batasi satu feedback per reference_number per customer di aplikasi agar
--    survei yang dikirim ulang tidak menggandakan skor.
-- 5. Customer yang sudah memberi feedback tidak bisa dihapus (ON DELETE
--    RESTRICT); untuk permintaan penghapusan data pribadi, kosongkan
--    customer_id dan bersihkan comment dari data pribadi, bukan menghapus
--    barisnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
