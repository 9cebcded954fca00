-- ============================================================================
-- CASH DRAWER MOVEMENT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Mutasi uang di laci kasir di luar transaksi penjualan: modal
--              awal shift, tambahan uang kembalian, pengeluaran kecil dan
--              setoran ke bank, semuanya terikat pada satu sesi kasir.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel cash_drawer_movement dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke cash_drawer_movement: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: template pos_session harus sudah ada sebelum script ini
-- dijalankan. Urutan insert: sesi kasir dibuka lebih dulu, lalu mutasi
-- opening_float sebagai baris pertama sesi itu, lalu mutasi lain selama shift
-- berjalan.
--
-- Sesi yang sudah punya mutasi tidak bisa dihapus (RESTRICT). Mutasi yang
-- salah tidak dihapus dan tidak diubah: buat mutasi lawan (misalnya cash_in
-- untuk mengoreksi cash_out yang kelebihan) agar jejak uang tetap utuh. Nama
-- constraint dan index tabel ini memakai bentuk pendek cash_drawer.
--
-- Relasi:
--   pos_session_id → pos_session.pos_session_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS cash_drawer_movement CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: cash_drawer_movement
-- Description: Uang masuk dan keluar laci kasir selain dari struk penjualan
-- ----------------------------------------------------------------------------
CREATE TABLE cash_drawer_movement (
    cash_drawer_movement_id VARCHAR(36) PRIMARY KEY,
    movement_number         VARCHAR(20) NOT NULL,
    movement_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    pos_session_id          VARCHAR(36) NOT NULL,
    movement_type           VARCHAR(20) NOT NULL,
    amount                  NUMERIC(15,2) NOT NULL,
    reference_number        VARCHAR(50),
    reason                  VARCHAR(255) NOT NULL,
    approved_by             VARCHAR(70),
    created_at              TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by              VARCHAR(70),
    updated_at              TIMESTAMP,
    updated_by              VARCHAR(70),

    CONSTRAINT uq_cash_drawer_movement_number UNIQUE (movement_number),
    CONSTRAINT chk_cash_drawer_movement_type CHECK (movement_type IN ('opening_float', 'cash_in', 'cash_out', 'bank_deposit')),
    CONSTRAINT chk_cash_drawer_amount CHECK (amount > 0),

    CONSTRAINT fk_cash_drawer_pos_session FOREIGN KEY (pos_session_id)
        REFERENCES pos_session(pos_session_id) ON DELETE RESTRICT
);

CREATE INDEX idx_cash_drawer_session_type ON cash_drawer_movement(pos_session_id, movement_type);
CREATE INDEX idx_cash_drawer_movement_at ON cash_drawer_movement(movement_at);
CREATE INDEX idx_cash_drawer_reference ON cash_drawer_movement(reference_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   movement_number  : nomor mutasi, format CDM-YYYYMM-NNNN, unik; dicetak di
--                      bukti kas yang ditandatangani kasir
--   movement_at      : waktu uang berpindah (WIB), bukan waktu data diketik
--   pos_session_id   : sesi kasir yang lacinya bertambah atau berkurang
--   movement_type    : jenis mutasi, salah satu nilai di
--                      chk_cash_drawer_movement_type (lihat daftar di bawah)
--   amount           : nominal mutasi, selalu positif; arah uang ditentukan
--                      movement_type, bukan tanda minus
--   reference_number : nomor nota belanja, slip setoran bank atau bukti serah
--                      terima
--   reason           : alasan mutasi; wajib diisi agar supervisor bisa
--                      memeriksa
--   approved_by      : username supervisor atau staf finance yang menyetujui
--
-- Arti movement_type terhadap kas laci (expected_cash di pos_session):
--   opening_float → modal awal dari brankas saat buka shift; dicatat sebagai
--                   opening_cash sesi, tidak dijumlahkan lagi
--   cash_in       → tambahan uang ke laci (uang pecahan untuk kembalian);
--                   menambah expected_cash
--   cash_out      → pengeluaran kecil dari laci (beli galon, ongkos kurir);
--                   mengurangi expected_cash
--   bank_deposit  → uang diambil dari laci untuk disetor ke bank di tengah
--                   shift; mengurangi expected_cash
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   pos_session : SES-202605-0001, SES-202605-0002, SES-202605-0003 (template
--                 pos_session, semua di BR-BDG-01 dengan kasir EMP-0005)
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------------+-----------------+---------------+------------+------------------+---------------------------------------+
-- | movement_number | movement_at      | pos_session     | movement_type | amount     | reference_number | reason                                |
-- +-----------------+------------------+-----------------+---------------+------------+------------------+---------------------------------------+
-- | CDM-202605-0001 | 2026-05-04 07:55 | SES-202605-0001 | opening_float |  500000.00 | (kosong)         | Modal awal shift dari brankas toko    |
-- | CDM-202605-0002 | 2026-05-04 11:10 | SES-202605-0001 | cash_in       |  200000.00 | (kosong)         | Tambahan uang pecahan untuk kembalian |
-- | CDM-202605-0003 | 2026-05-04 12:30 | SES-202605-0001 | cash_out      |  150000.00 | NOTA-TK-7781     | Beli air galon dan kantong plastik    |
-- | CDM-202605-0004 | 2026-05-04 14:00 | SES-202605-0001 | bank_deposit  | 1500000.00 | SLIP-BCA-0504-01 | Setoran siang ke Bank BCA             |
-- | CDM-202605-0005 | 2026-05-05 07:57 | SES-202605-0002 | opening_float |  500000.00 | (kosong)         | Modal awal shift dari brankas toko    |
-- | CDM-202605-0006 | 2026-05-05 13:30 | SES-202605-0002 | bank_deposit  | 1000000.00 | SLIP-BCA-0505-01 | Setoran siang ke Bank BCA             |
-- | CDM-202605-0007 | 2026-05-06 07:58 | SES-202605-0003 | opening_float |  500000.00 | (kosong)         | Modal awal shift dari brankas toko    |
-- | CDM-202605-0008 | 2026-05-06 10:20 | SES-202605-0003 | cash_out      |   75000.00 | NOTA-KRR-0412    | Ongkos kurir antar pesanan customer   |
-- +-----------------+------------------+-----------------+---------------+------------+------------------+---------------------------------------+
--
-- Ringkasan SES-202605-0001: cash_in 200000.00, cash_out 150000.00,
-- bank_deposit 1500000.00; bersama opening_float 500000.00 dan penjualan tunai
-- 2365400.00 menghasilkan expected_cash 1415400.00 seperti di contoh
-- pos_session.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Setiap sesi punya tepat satu opening_float dan nilainya sama dengan
--    pos_session.opening_cash; aturan ini dijaga aplikasi saat sesi dibuka,
--    dalam satu transaksi database dengan insert pos_session.
-- 2. Mutasi hanya boleh dibuat selama sesi berstatus open. Setelah sesi closed
--    atau reconciled, koreksi dicatat di sesi berikutnya dengan reason yang
--    menyebut nomor mutasi lama.
-- 3. Saat mutasi disimpan, perbarui pos_session.expected_cash dalam transaksi
--    database yang sama: + amount untuk cash_in, - amount untuk cash_out dan
--    bank_deposit.
-- 4. cash_out di atas batas tertentu (misalnya Rp100.000) wajib diisi
--    approved_by sebelum uang keluar; aturan lintas kolom ini divalidasi
--    aplikasi karena tidak bisa ditulis sebagai CHECK.
-- 5. bank_deposit dicocokkan dengan mutasi rekening di bank_reconciliation
--    lewat reference_number (nomor slip setoran). Saat posting: debit akun
--    bank (1-1200 Bank BCA), kredit 1-1100 Kas.
-- 6. cash_out dibebankan ke akun biaya sesuai reason (6-1200 Beban
--    Transportasi untuk ongkos kurir); untuk pengeluaran rutin yang banyak,
--    pertimbangkan template petty_cash.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
