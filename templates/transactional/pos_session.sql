-- ============================================================================
-- POS SESSION TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Sesi kasir POS per shift dan per terminal: modal awal (opening
--              cash), total penjualan, kas yang seharusnya ada, hasil hitung
--              fisik saat tutup shift dan selisih kas (variance).
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel pos_session dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              pos_session: di katalog ini 2 foreign key, di tabel
--              pos_transaction, cash_drawer_movement. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master branch dan employee harus sudah ada sebelum script
-- ini dijalankan. Template pos_transaction dan cash_drawer_movement merujuk ke
-- tabel ini, jadi jalankan script ini lebih dulu.
-- Urutan insert: sesi dibuka (insert pos_session status open) sebelum struk
-- pertama dan sebelum mutasi laci kasir pertama di shift itu.
-- Branch dan karyawan yang sudah punya sesi tidak bisa dihapus (RESTRICT);
-- nonaktifkan saja. Sesi yang sudah berisi transaksi juga tidak bisa dihapus
-- karena pos_transaction.pos_session_id memakai RESTRICT.
-- terminal_code disimpan sebagai kode mesin kasir tanpa foreign key: daftar
-- terminal biasanya dikelola di konfigurasi POS, bukan di master tersendiri.
--
-- Relasi:
--   branch_id → branch.branch_id (RESTRICT, NOT NULL)
--   cashier_employee_id → employee.employee_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS pos_session CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: pos_session
-- Description: Satu shift kasir di satu terminal, dari buka sampai tutup kas
-- ----------------------------------------------------------------------------
CREATE TABLE pos_session (
    pos_session_id      VARCHAR(36) PRIMARY KEY,
    session_number      VARCHAR(20) NOT NULL,
    opened_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    closed_at           TIMESTAMP,
    branch_id           VARCHAR(36) NOT NULL,
    cashier_employee_id VARCHAR(36) NOT NULL,
    terminal_code       VARCHAR(20) NOT NULL,
    opening_cash        NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_sales         NUMERIC(15,2) NOT NULL DEFAULT 0,
    expected_cash       NUMERIC(15,2) NOT NULL DEFAULT 0,
    closing_cash        NUMERIC(15,2),
    cash_variance       NUMERIC(15,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'open',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_pos_session_number UNIQUE (session_number),
    CONSTRAINT chk_pos_session_opening_cash CHECK (opening_cash >= 0),
    CONSTRAINT chk_pos_session_total_sales CHECK (total_sales >= 0),
    CONSTRAINT chk_pos_session_closing_cash CHECK (closing_cash >= 0),
    CONSTRAINT chk_pos_session_status CHECK (status IN ('open', 'closed', 'reconciled')),

    CONSTRAINT fk_pos_session_branch FOREIGN KEY (branch_id)
        REFERENCES branch(branch_id) ON DELETE RESTRICT,
    CONSTRAINT fk_pos_session_cashier_employee FOREIGN KEY (cashier_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_pos_session_branch ON pos_session(branch_id);
CREATE INDEX idx_pos_session_cashier_employee ON pos_session(cashier_employee_id);
CREATE INDEX idx_pos_session_opened_at ON pos_session(opened_at);
CREATE INDEX idx_pos_session_status ON pos_session(status);
CREATE INDEX idx_pos_session_terminal_status ON pos_session(terminal_code, status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   session_number      : nomor sesi, format SES-YYYYMM-NNNN, unik; dibuat
--                         saat kasir membuka shift
--   opened_at           : waktu buka shift dalam WIB, juga untuk outlet di
--                         zona WITA atau WIT (lihat catatan master branch)
--   closed_at           : waktu tutup shift; kosong selama status open
--   branch_id           : cabang tempat terminal berada; laporan penjualan per
--                         cabang dijumlahkan dari sesi
--   cashier_employee_id : kasir yang bertanggung jawab atas laci kas selama
--                         shift
--   terminal_code       : kode mesin kasir (POS-BDG-01); satu terminal hanya
--                         boleh punya satu sesi open pada satu waktu
--   opening_cash        : modal awal (uang kembalian) yang diserahkan ke kasir
--   total_sales         : jumlah total_amount struk completed di sesi ini,
--                         semua metode bayar (tunai, QRIS, kartu)
--   expected_cash       : kas yang seharusnya ada di laci = opening_cash +
--                         penjualan tunai + cash_in - cash_out - bank_deposit;
--                         penjualan tunai = jumlah (cash_amount -
--                         change_amount) struk completed, termasuk bagian
--                         tunai struk split payment
--   closing_cash        : hasil hitung fisik uang di laci saat tutup shift;
--                         kosong selama sesi masih open
--   cash_variance       : closing_cash - expected_cash; negatif berarti kas
--                         kurang, positif berarti kas lebih
--
-- Status workflow:
--   open       → shift berjalan; struk dan mutasi laci boleh ditambahkan
--   closed     → kasir sudah tutup shift dan menyerahkan hasil hitung; tidak
--                boleh ada struk baru di sesi ini
--   reconciled → supervisor sudah mencocokkan kas dan setoran; angka dikunci
--                dan siap diposting ke jurnal
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   branch   : BR-BDG-01
--   employee : EMP-0005
--
-- Tabel referensi contoh data (semua sesi di branch BR-BDG-01):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------------+------------------+-------------+---------------+--------------+---------------+------------+
-- | session_number  | opened_at        | closed_at        | total_sales | expected_cash | closing_cash | cash_variance | status     |
-- +-----------------+------------------+------------------+-------------+---------------+--------------+---------------+------------+
-- | SES-202605-0001 | 2026-05-04 07:55 | 2026-05-04 16:10 |  4872600.00 |    1415400.00 |   1415400.00 |          0.00 | reconciled |
-- | SES-202605-0002 | 2026-05-05 07:57 | 2026-05-05 16:05 |  3915250.00 |    1342750.00 |   1322750.00 |     -20000.00 | reconciled |
-- | SES-202605-0003 | 2026-05-06 07:58 | 2026-05-06 16:02 |  4120500.00 |    2435000.00 |   2440000.00 |       5000.00 | closed     |
-- | SES-202605-0004 | 2026-05-07 07:56 | (kosong)         |  1286250.00 |    1154400.00 | (kosong)     |          0.00 | open       |
-- +-----------------+------------------+------------------+-------------+---------------+--------------+---------------+------------+
--
-- Semua sesi: kasir EMP-0005 di terminal POS-BDG-01, opening_cash 500000.00.
--
-- Perhitungan SES-202605-0001: opening_cash 500000.00 + penjualan tunai
-- 2365400.00 + cash_in 200000.00 - cash_out 150000.00 - bank_deposit
-- 1500000.00 = expected_cash 1415400.00; hitung fisik 1415400.00, selisih 0.
-- Perhitungan SES-202605-0002: 500000.00 + tunai 1842750.00 - bank_deposit
-- 1000000.00 = 1342750.00; hitung fisik 1322750.00, cash_variance -20000.00
-- (notes: "Kas kurang Rp20.000, berita acara ditandatangani kasir").
-- SES-202605-0004 masih open: total_sales dan expected_cash adalah angka
-- berjalan sampai struk terakhir, closing_cash baru diisi saat tutup shift.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_sales dan expected_cash adalah nilai turunan dari pos_transaction
--    dan cash_drawer_movement; perbarui dalam transaksi database yang sama
--    dengan struk atau mutasi laci, dan hitung ulang penuh saat tutup shift.
-- 2. Satu terminal hanya boleh punya satu sesi open. Aturan ini tidak bisa
--    ditulis sebagai UNIQUE (sesi closed juga memakai terminal yang sama), dan
--    SELECT ... FOR UPDATE atas sesi open tidak mengunci apa pun selama sesi
--    itu belum ada: dua kasir yang membuka bersamaan sama-sama lolos. Buka
--    sesi dalam satu transaksi READ COMMITTED: kunci dulu baris cabang
--    terminal itu (SELECT 1 FROM branch WHERE branch_id = ... FOR NO KEY
--    UPDATE), lalu cari sesi open terminal itu lewat
--    idx_pos_session_terminal_status dan insert bila tidak ada. Pembuka kedua
--    menunggu kunci cabang dan sesudahnya melihat sesi yang baru di-commit.
--    FOR NO KEY UPDATE tidak menghalangi insert lain yang hanya merujuk
--    cabang itu; semua jalur yang membuka sesi wajib memakai urutan ini.
-- 3. cash_variance = closing_cash - expected_cash dihitung aplikasi saat tutup
--    shift. Selisih di atas batas toleransi (misalnya Rp10.000) wajib diberi
--    alasan di notes sebelum status boleh berubah menjadi reconciled.
-- 4. Aturan closed_at >= opened_at tidak bisa ditulis sebagai CHECK satu
--    kolom; validasi di aplikasi. Sesi yang lupa ditutup sampai hari berganti
--    ditutup paksa oleh supervisor dan diberi catatan.
-- 5. Jangan hapus sesi yang sudah berisi struk (pos_transaction memakai
--    RESTRICT); koreksi dilakukan lewat void struk atau mutasi laci, bukan
--    dengan mengubah angka sesi yang sudah reconciled.
-- 6. Saat reconciled, penjualan sesi diposting ke jurnal: debit 1-1100 Kas dan
--    akun bank per metode bayar, kredit 4-1000 Penjualan dan 2-1200 PPN
--    Keluaran; selisih kas dicatat ke akun selisih yang disepakati.
-- 7. Penomoran SES-YYYYMM-NNNN diambil dari counter per bulan yang dikunci;
--    untuk banyak cabang, kode cabang cukup tampil di terminal_code
--    (POS-BDG-01), bukan di nomor sesi, agar format nomor tetap seragam.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
