-- ============================================================================
-- PAYROLL TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penggajian bulanan: header per periode fiskal berisi tanggal
--              bayar dan total; item per karyawan berisi gaji pokok,
--              tunjangan, lembur, iuran BPJS bagian karyawan dan perusahaan,
--              dasar dan tarif PPh 21, gaji bersih dan rekening tujuan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel payroll dan payroll_item dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke keduanya: di katalog ini tidak ada, tetapi tabel
--              Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master fiscal_period dan employee harus sudah ada sebelum
-- script ini dijalankan; payroll dibuat sebelum payroll_item. Urutan insert:
-- header payroll lebih dulu, lalu satu baris payroll_item per karyawan.
-- Menghapus payroll ikut menghapus semua itemnya (CASCADE); periode fiskal dan
-- karyawan yang sudah digaji tidak bisa dihapus (RESTRICT).
-- bank_code di payroll_item disimpan sebagai kode (BCA, MANDIRI) tanpa foreign
-- key dan disalin dari data rekening karyawan saat payroll dihitung, sehingga
-- perubahan rekening sesudahnya tidak mengubah gaji yang sudah dibayar.
--
-- Relasi payroll:
--   fiscal_period_id → fiscal_period.fiscal_period_id (RESTRICT, NOT NULL)
--
-- Relasi payroll_item:
--   payroll_id → payroll.payroll_id (CASCADE, NOT NULL)
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS payroll_item CASCADE;
DROP TABLE IF EXISTS payroll CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: payroll (HEADER)
-- Description: Header penggajian per periode fiskal
-- ----------------------------------------------------------------------------
CREATE TABLE payroll (
    payroll_id          VARCHAR(36) PRIMARY KEY,
    payroll_number      VARCHAR(20) NOT NULL,
    fiscal_period_id    VARCHAR(36) NOT NULL,
    payment_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    total_gross         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_deductions    NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_net           NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_employer_bpjs NUMERIC(15,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by         VARCHAR(70),
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_payroll_number UNIQUE (payroll_number),
    CONSTRAINT chk_payroll_total_net CHECK (total_net >= 0),
    CONSTRAINT chk_payroll_status CHECK (status IN ('draft', 'calculated', 'approved', 'paid', 'cancelled')),

    CONSTRAINT fk_payroll_fiscal_period FOREIGN KEY (fiscal_period_id)
        REFERENCES fiscal_period(fiscal_period_id) ON DELETE RESTRICT
);

CREATE INDEX idx_payroll_fiscal_period ON payroll(fiscal_period_id);
CREATE INDEX idx_payroll_payment_date ON payroll(payment_date);
CREATE INDEX idx_payroll_status ON payroll(status);

-- ----------------------------------------------------------------------------
-- Table: payroll_item (DETAIL)
-- Description: Rincian gaji satu karyawan dalam satu payroll
-- ----------------------------------------------------------------------------
CREATE TABLE payroll_item (
    payroll_item_id          VARCHAR(36) PRIMARY KEY,
    payroll_id               VARCHAR(36) NOT NULL,
    employee_id              VARCHAR(36) NOT NULL,
    working_days             INTEGER NOT NULL DEFAULT 0,
    basic_salary             NUMERIC(15,2) NOT NULL DEFAULT 0,
    allowance_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    overtime_amount          NUMERIC(15,2) NOT NULL DEFAULT 0,
    gross_salary             NUMERIC(15,2) NOT NULL DEFAULT 0,
    jht_jp_employee_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    bpjs_kes_employee_amount NUMERIC(15,2) NOT NULL DEFAULT 0,
    jht_jp_employer_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    jkk_jkm_employer_amount  NUMERIC(15,2) NOT NULL DEFAULT 0,
    bpjs_kes_employer_amount NUMERIC(15,2) NOT NULL DEFAULT 0,
    pph21_base_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    pph21_rate               NUMERIC(5,2) NOT NULL DEFAULT 0,
    pph21_amount             NUMERIC(15,2) NOT NULL DEFAULT 0,
    other_deduction_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_deductions         NUMERIC(15,2) NOT NULL DEFAULT 0,
    net_salary               NUMERIC(15,2) NOT NULL DEFAULT 0,
    bank_code                VARCHAR(20),
    bank_account_number      VARCHAR(50),
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_payroll_item_employee UNIQUE (payroll_id, employee_id),
    CONSTRAINT chk_payroll_item_working_days CHECK (working_days >= 0),
    CONSTRAINT chk_payroll_item_basic_salary CHECK (basic_salary >= 0),
    CONSTRAINT chk_payroll_item_pph21_rate CHECK (pph21_rate >= 0 AND pph21_rate <= 100),
    CONSTRAINT chk_payroll_item_pph21_amount CHECK (pph21_amount >= 0),
    CONSTRAINT chk_payroll_item_net_salary CHECK (net_salary >= 0),

    CONSTRAINT fk_payroll_item_header FOREIGN KEY (payroll_id)
        REFERENCES payroll(payroll_id) ON DELETE CASCADE,
    CONSTRAINT fk_payroll_item_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_payroll_item_employee ON payroll_item(employee_id);
CREATE INDEX idx_payroll_item_bank ON payroll_item(bank_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama payroll:
--   payroll_number      : nomor payroll, format PYR-YYYYMM-NNNN, unik
--   fiscal_period_id    : periode fiskal yang digaji (2026-05); menentukan
--                         periode jurnal beban gaji
--   total_gross         : jumlah gross_salary semua item
--   total_deductions    : jumlah total_deductions semua item
--   total_net           : jumlah net_salary semua item = total_gross -
--                         total_deductions = dana yang ditransfer ke karyawan
--   total_employer_bpjs : jumlah iuran BPJS bagian perusahaan semua item;
--                         beban perusahaan di luar total_gross
--   approved_by         : username yang menyetujui payroll sebelum ditransfer
--
-- Penjelasan kolom utama payroll_item:
--   working_days             : hari hadir dalam periode absensi (cut-off 21
--                              s.d. 20); dasar tunjangan harian bila ada
--   allowance_amount         : tunjangan tetap (jabatan, transport, makan);
--                              bersama basic_salary menjadi upah iuran BPJS
--   overtime_amount          : upah lembur dari overtime_hours di attendance,
--                              tarif 1/173 x upah sebulan per jam dengan
--                              pengali 1.5 dan 2
--   gross_salary             : basic_salary + allowance_amount +
--                              overtime_amount
--   jht_jp_employee_amount   : iuran BPJS Ketenagakerjaan bagian karyawan: JHT
--                              2% dari upah + JP 1% dari upah sampai batas
--                              upah JP tahun berjalan (10547400)
--   bpjs_kes_employee_amount : iuran BPJS Kesehatan bagian karyawan: 1% dari
--                              upah sampai batas 12000000
--   jht_jp_employer_amount   : bagian perusahaan: JHT 3.7% + JP 2% (batas JP
--                              sama); bukan penghasilan PPh 21
--   jkk_jkm_employer_amount  : premi JKK (0.24% s.d. 1.74% menurut kelompok
--                              risiko; contoh 0.24%) + JKM 0.30% dari upah
--   bpjs_kes_employer_amount : iuran BPJS Kesehatan bagian perusahaan: 4% dari
--                              upah sampai batas 12000000
--   pph21_base_amount        : bruto TER = gross_salary + premi dari
--                              perusahaan (jkk_jkm_employer_amount +
--                              bpjs_kes_employer_amount)
--   pph21_rate               : tarif TER bulanan menurut kategori PTKP dan
--                              pph21_base_amount, dinaikkan 20% bila karyawan
--                              belum ber-NPWP (1.00 menjadi 1.20); masa pajak
--                              terakhir setahun dihitung ulang tanpa kolom ini
--   pph21_amount             : pph21_base_amount x pph21_rate / 100; contoh
--                              membulatkannya ke bawah ke rupiah penuh,
--                              samakan dengan aplikasi bukti potong Anda
--   other_deduction_amount   : potongan lain: cicilan kasbon, pinjaman
--                              koperasi, potongan keterlambatan
--   total_deductions         : jht_jp_employee_amount +
--                              bpjs_kes_employee_amount + pph21_amount +
--                              other_deduction_amount
--   net_salary               : gross_salary - total_deductions
--
-- Status workflow (header):
--   draft      → payroll dibuat untuk satu periode; item boleh ditambah,
--                diubah, dihapus
--   calculated → semua item dihitung dari kontrak, absensi, lembur dan
--                potongan; siap diperiksa HR dan finance
--   approved   → disetujui (approved_by); item dikunci dan file transfer bank
--                boleh dibuat
--   paid       → transfer berhasil pada payment_date; jurnal beban gaji,
--                iuran BPJS dan utang PPh 21 dibuat
--   cancelled  → dibatalkan sebelum paid (salah periode atau dibuat ganda);
--                item tetap disimpan sebagai jejak
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   fiscal_period : 2026-05 (open), 2026-06 (open)
--   employee      : EMP-0001 s.d. EMP-0007
--   bank          : BCA, MANDIRI, BNI, BRI (ditulis sebagai kode di bank_code,
--                   tanpa foreign key)
--
-- Tabel referensi contoh data (payroll):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+---------------+--------------+-------------+------------------+-------------+---------------------+-----------+-------------+
-- | payroll_number  | fiscal_period | payment_date | total_gross | total_deductions | total_net   | total_employer_bpjs | status    | approved_by |
-- +-----------------+---------------+--------------+-------------+------------------+-------------+---------------------+-----------+-------------+
-- | PYR-202605-0001 | 2026-05       | 2026-05-25   | 70330000.00 |       5829755.00 | 64500245.00 |          6462616.00 | paid      | admin       |
-- | PYR-202605-0002 | 2026-05       | 2026-05-25   |        0.00 |             0.00 |        0.00 |                0.00 | cancelled | (kosong)    |
-- | PYR-202605-0003 | 2026-06       | 2026-06-25   |        0.00 |             0.00 |        0.00 |                0.00 | draft     | (kosong)    |
-- +-----------------+---------------+--------------+-------------+------------------+-------------+---------------------+-----------+-------------+
--
-- Tabel referensi contoh data (payroll_item PYR-202605-0001, gaji):
--
-- +----------+--------------+------------------+-----------------+--------------+------------------------+--------------------------+------------------------+-----------+
-- | employee | basic_salary | allowance_amount | overtime_amount | gross_salary | jht_jp_employee_amount | bpjs_kes_employee_amount | other_deduction_amount | bank_code |
-- +----------+--------------+------------------+-----------------+--------------+------------------------+--------------------------+------------------------+-----------+
-- | EMP-0001 |  18500000.00 |       3000000.00 |            0.00 |  21500000.00 |              535474.00 |                120000.00 |                   0.00 | BCA       |
-- | EMP-0002 |   7500000.00 |       1000000.00 |            0.00 |   8500000.00 |              255000.00 |                 85000.00 |                   0.00 | MANDIRI   |
-- | EMP-0003 |   9800000.00 |       1200000.00 |       450000.00 |  11450000.00 |              325474.00 |                110000.00 |                   0.00 | BCA       |
-- | EMP-0004 |   6500000.00 |        750000.00 |            0.00 |   7250000.00 |              217500.00 |                 72500.00 |                   0.00 | BNI       |
-- | EMP-0005 |   4900000.00 |        600000.00 |       180000.00 |   5680000.00 |              165000.00 |                 55000.00 |              500000.00 | BRI       |
-- | EMP-0006 |   5800000.00 |        700000.00 |       650000.00 |   7150000.00 |              195000.00 |                 65000.00 |                   0.00 | BCA       |
-- | EMP-0007 |   7800000.00 |       1000000.00 |            0.00 |   8800000.00 |              264000.00 |                 88000.00 |                   0.00 | BCA       |
-- +----------+--------------+------------------+-----------------+--------------+------------------------+--------------------------+------------------------+-----------+
--
-- Tabel referensi contoh data (payroll_item PYR-202605-0001, iuran dan PPh):
--
-- +----------+------------------------+-------------------------+--------------------------+-------------------+------------+--------------+------------------+-------------+
-- | employee | jht_jp_employer_amount | jkk_jkm_employer_amount | bpjs_kes_employer_amount | pph21_base_amount | pph21_rate | pph21_amount | total_deductions | net_salary  |
-- +----------+------------------------+-------------------------+--------------------------+-------------------+------------+--------------+------------------+-------------+
-- | EMP-0001 |             1006448.00 |               116100.00 |                480000.00 |       22096100.00 |       9.00 |   1988649.00 |       2644123.00 | 18855877.00 |
-- | EMP-0002 |              484500.00 |                45900.00 |                340000.00 |        8885900.00 |       1.75 |    155503.00 |        495503.00 |  8004497.00 |
-- | EMP-0003 |              617948.00 |                59400.00 |                440000.00 |       11949400.00 |       2.00 |    238988.00 |        674462.00 | 10775538.00 |
-- | EMP-0004 |              413250.00 |                39150.00 |                290000.00 |        7579150.00 |       1.50 |    113687.00 |        403687.00 |  6846313.00 |
-- | EMP-0005 |              313500.00 |                29700.00 |                220000.00 |        5929700.00 |       0.50 |     29648.00 |        749648.00 |  4930352.00 |
-- | EMP-0006 |              370500.00 |                35100.00 |                260000.00 |        7445100.00 |       1.20 |     89341.00 |        349341.00 |  6800659.00 |
-- | EMP-0007 |              501600.00 |                47520.00 |                352000.00 |        9199520.00 |       1.75 |    160991.00 |        512991.00 |  8287009.00 |
-- +----------+------------------------+-------------------------+--------------------------+-------------------+------------+--------------+------------------+-------------+
--
-- working_days 20, kecuali EMP-0005 (17, cuti 3 hari LV-202605-0001) dan
-- EMP-0006 (18, sakit 2 hari); gaji pokok tetap dibayar penuh. EMP-0005
-- dipotong kasbon 500000.00. Kategori TER mengikuti status PTKP di master
-- employee (A: TK/0, TK/1, K/0; B: TK/2, TK/3, K/1, K/2; C: K/3).
-- Perhitungan EMP-0001 (K/2, kategori B): upah 21500000; karyawan JHT 430000 +
-- JP 1% x 10547400 = 535474.00, Kesehatan 1% x 12000000 = 120000.00;
-- perusahaan JHT 795500 + JP 210948 = 1006448.00, JKK 51600 + JKM 64500 =
-- 116100.00, Kesehatan 480000.00; bruto TER 21500000 + 116100 + 480000 =
-- 22096100.00 x 9% = 1988649.00; net_salary = 21500000.00 - 2644123.00 =
-- 18855877.00.
-- Perhitungan EMP-0006 (K/1, kategori B, belum ber-NPWP): bruto TER 7150000 +
-- 35100 + 260000 = 7445100.00; tarif 1% x 120% = 1.20%, PPh 21 89341.20
-- dibulatkan ke bawah menjadi 89341.00.
-- Total PYR-202605-0001: gross 70330000.00 - potongan 5829755.00 (BPJS
-- karyawan 2552948.00 + PPh 21 2776807.00 + kasbon 500000.00) = net
-- 64500245.00; iuran BPJS perusahaan 6462616.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Semua kolom total di header dan total_deductions serta net_salary di item
--    adalah nilai turunan; hitung ulang di aplikasi setiap kali item berubah,
--    dalam satu transaksi database, dan hanya selama status draft atau
--    calculated.
-- 2. Satu karyawan hanya muncul sekali per payroll (uq_payroll_item_employee).
--    Index unik itu juga melayani akses dari header, sehingga payroll_id tidak
--    diberi index sendiri.
-- 3. Jangan membuat dua payroll reguler untuk fiscal_period yang sama
--    (PYR-202605-0002 dibatalkan karena itu); aturan ini melibatkan status
--    sehingga divalidasi di aplikasi, bukan dengan UNIQUE.
-- 4. Nilai gaji, tunjangan dan rekening disalin ke payroll_item saat dihitung,
--    sehingga perubahan kontrak atau rekening karyawan tidak mengubah payroll
--    yang sudah dibayar.
-- 5. Jurnal saat paid (PYR-202605-0001): debit 6-1100 Beban Gaji 70330000.00
--    dan 6-1110 Beban Iuran BPJS Perusahaan 6462616.00; kredit 2-1300 Utang
--    PPh 21 2776807.00, 2-1400 Utang BPJS Ketenagakerjaan 6038064.00 (JHT dan
--    JP kedua pihak, JKK, JKM), 2-1410 Utang BPJS Kesehatan 2977500.00, 1-1310
--    Piutang Karyawan 500000.00 (kasbon) dan 1-1200 Bank BCA 64500245.00.
--    Kedua utang BPJS dipisah karena disetor ke dua badan yang berbeda.
-- 6. Data gaji sangat rahasia: batasi akses tabel ini ke peran HR dan FINANCE,
--    dan jangan tampilkan net_salary di log atau laporan umum.
-- 7. Hapus payroll hanya selama status draft; item ikut terhapus karena
--    fk_payroll_item_header memakai ON DELETE CASCADE. Setelah approved atau
--    paid, koreksi dilakukan lewat payroll susulan di periode berikutnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
