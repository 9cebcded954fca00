-- ============================================================================
-- PAYROLL TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penggajian bulanan: header per periode fiskal berisi tanggal
--              bayar dan total; item per karyawan berisi gaji pokok,
--              tunjangan, lembur, potongan BPJS, PPh 21, gaji bersih dan
--              rekening tujuan transfer.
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
    payroll_id       VARCHAR(36) PRIMARY KEY,
    payroll_number   VARCHAR(20) NOT NULL,
    fiscal_period_id VARCHAR(36) NOT NULL,
    payment_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    total_gross      NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_deductions NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_net        NUMERIC(15,2) NOT NULL DEFAULT 0,
    status           VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by      VARCHAR(70),
    notes            VARCHAR(255),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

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
    payroll_item_id        VARCHAR(36) PRIMARY KEY,
    payroll_id             VARCHAR(36) NOT NULL,
    employee_id            VARCHAR(36) NOT NULL,
    working_days           INTEGER NOT NULL DEFAULT 0,
    basic_salary           NUMERIC(15,2) NOT NULL DEFAULT 0,
    allowance_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    overtime_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    gross_salary           NUMERIC(15,2) NOT NULL DEFAULT 0,
    bpjs_employee_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    pph21_amount           NUMERIC(15,2) NOT NULL DEFAULT 0,
    other_deduction_amount NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_deductions       NUMERIC(15,2) NOT NULL DEFAULT 0,
    net_salary             NUMERIC(15,2) NOT NULL DEFAULT 0,
    bank_code              VARCHAR(20),
    bank_account_number    VARCHAR(50),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_payroll_item_employee UNIQUE (payroll_id, employee_id),
    CONSTRAINT chk_payroll_item_working_days CHECK (working_days >= 0),
    CONSTRAINT chk_payroll_item_basic_salary CHECK (basic_salary >= 0),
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
--   payroll_number         : nomor payroll, format PYR-YYYYMM-NNNN, unik;
--                            dibuat aplikasi saat payroll pertama kali disimpan
--   fiscal_period_id       : periode fiskal yang digaji (2026-05); menentukan
--                            periode jurnal beban gaji
--   total_gross            : jumlah gross_salary semua item
--   total_deductions       : jumlah total_deductions semua item
--   total_net              : jumlah net_salary semua item = total_gross -
--                            total_deductions = dana yang harus tersedia di
--                            rekening perusahaan
--   approved_by            : username yang menyetujui payroll sebelum
--                            ditransfer
--
-- Penjelasan kolom utama payroll_item:
--   working_days           : hari hadir dalam periode absensi (cut-off 21 s.d.
--                            20); dasar tunjangan harian bila ada
--   basic_salary           : gaji pokok bulanan menurut kontrak karyawan
--   allowance_amount       : tunjangan tetap (jabatan, transport, makan)
--   overtime_amount        : upah lembur dari overtime_hours di attendance,
--                            tarif 1/173 x upah sebulan per jam dengan pengali
--                            1.5 dan 2
--   gross_salary           : basic_salary + allowance_amount + overtime_amount
--   bpjs_employee_amount   : iuran BPJS bagian karyawan: JHT 2%, JP 1% dan
--                            Kesehatan 1% dari basic_salary + allowance_amount,
--                            dengan batas upah JP dan Kesehatan
--   pph21_amount           : PPh 21 bulanan metode TER (tarif efektif
--                            rata-rata) sesuai kategori PTKP karyawan; bulan
--                            Desember dihitung ulang setahun
--   other_deduction_amount : potongan lain: cicilan kasbon, pinjaman koperasi,
--                            potongan keterlambatan
--   total_deductions       : bpjs_employee_amount + pph21_amount +
--                            other_deduction_amount
--   net_salary             : gross_salary - total_deductions = yang ditransfer
--                            ke karyawan
--   bank_code              : bank tujuan transfer (kode dari master bank: BCA,
--                            MANDIRI, BNI, BRI)
--
-- Status workflow (header):
--   draft      → payroll dibuat untuk satu periode; item boleh ditambah,
--                diubah, dihapus
--   calculated → semua item dihitung dari kontrak, absensi, lembur dan
--                potongan; siap diperiksa HR dan finance
--   approved   → disetujui (approved_by); item dikunci dan file transfer bank
--                boleh dibuat
--   paid       → transfer berhasil pada payment_date; jurnal beban gaji dan
--                utang PPh 21 dibuat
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
-- +-----------------+---------------+--------------+-------------+------------------+-------------+-----------+-------------+
-- | payroll_number  | fiscal_period | payment_date | total_gross | total_deductions | total_net   | status    | approved_by |
-- +-----------------+---------------+--------------+-------------+------------------+-------------+-----------+-------------+
-- | PYR-202605-0001 | 2026-05       | 2026-05-25   | 70330000.00 |       5466823.00 | 64863177.00 | paid      | admin       |
-- | PYR-202605-0002 | 2026-05       | 2026-05-25   |        0.00 |             0.00 |        0.00 | cancelled | (kosong)    |
-- | PYR-202605-0003 | 2026-06       | 2026-06-25   |        0.00 |             0.00 |        0.00 | draft     | (kosong)    |
-- +-----------------+---------------+--------------+-------------+------------------+-------------+-----------+-------------+
--
-- Tabel referensi contoh data (payroll_item, PYR-202605-0001):
--
-- +----------+--------------+--------------+------------------+-----------------+--------------+----------------------+--------------+------------------------+-------------+-----------+
-- | employee | working_days | basic_salary | allowance_amount | overtime_amount | gross_salary | bpjs_employee_amount | pph21_amount | other_deduction_amount | net_salary  | bank_code |
-- +----------+--------------+--------------+------------------+-----------------+--------------+----------------------+--------------+------------------------+-------------+-----------+
-- | EMP-0001 |           20 |  18500000.00 |       3000000.00 |            0.00 |  21500000.00 |            655474.00 |   1720000.00 |                   0.00 | 19124526.00 | BCA       |
-- | EMP-0002 |           20 |   7500000.00 |       1000000.00 |            0.00 |   8500000.00 |            340000.00 |    127500.00 |                   0.00 |  8032500.00 | MANDIRI   |
-- | EMP-0003 |           20 |   9800000.00 |       1200000.00 |       450000.00 |  11450000.00 |            435474.00 |    229000.00 |                   0.00 | 10785526.00 | BCA       |
-- | EMP-0004 |           20 |   6500000.00 |        750000.00 |            0.00 |   7250000.00 |            290000.00 |     90625.00 |                   0.00 |  6869375.00 | BNI       |
-- | EMP-0005 |           17 |   4900000.00 |        600000.00 |       180000.00 |   5680000.00 |            220000.00 |     28400.00 |              500000.00 |  4931600.00 | BRI       |
-- | EMP-0006 |           18 |   5800000.00 |        700000.00 |       650000.00 |   7150000.00 |            260000.00 |     64350.00 |                   0.00 |  6825650.00 | BCA       |
-- | EMP-0007 |           20 |   7800000.00 |       1000000.00 |            0.00 |   8800000.00 |            352000.00 |    154000.00 |                   0.00 |  8294000.00 | BCA       |
-- +----------+--------------+--------------+------------------+-----------------+--------------+----------------------+--------------+------------------------+-------------+-----------+
--
-- Perhitungan EMP-0001: gross 18500000 + 3000000 = 21500000.00; BPJS = JHT 2% x
-- 21500000 (430000) + JP 1% x batas 10547400 (105474) + Kesehatan 1% x batas
-- 12000000 (120000) = 655474.00; PPh 21 TER kategori B (K/2) 8% x 21500000 =
-- 1720000.00; net_salary = 21500000.00 - 2375474.00 = 19124526.00.
-- Perhitungan EMP-0006: gross 5800000 + 700000 + 650000 = 7150000.00; TER
-- kategori B (K/1) 0.75% = 53625, ditambah 20% karena belum ber-NPWP =
-- 64350.00; BPJS 4% x 6500000 = 260000.00; net_salary = 7150000.00 - 324350.00
-- = 6825650.00.
-- EMP-0005 dipotong kasbon 500000.00; EMP-0005 cuti 3 hari (LV-202605-0001) dan
-- EMP-0006 sakit 2 hari, sehingga working_days lebih kecil tetapi gaji pokok
-- tetap dibayar penuh.
-- Total PYR-202605-0001: gross 70330000.00 - potongan 5466823.00 (BPJS
-- 2552948.00 + PPh 21 2413875.00 + lain-lain 500000.00) = net 64863177.00.
-- Kategori TER mengikuti status PTKP di master employee (A: TK/0; B: K/1, K/2;
-- C: K/3). Contoh menghitung TER dari gross_salary; di sistem nyata bruto TER
-- juga memuat premi JKK, JKM dan BPJS Kesehatan yang dibayar perusahaan.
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
-- 5. Jurnal saat paid: debit 6-1100 Beban Gaji sebesar total_gross; kredit
--    2-1300 Utang PPh 21, akun utang BPJS, piutang karyawan (kasbon) dan 1-1200
--    Bank BCA sebesar total_net.
-- 6. Data gaji sangat rahasia: batasi akses tabel ini ke peran HR dan FINANCE,
--    dan jangan tampilkan net_salary di log atau laporan umum.
-- 7. Hapus payroll hanya selama status draft; item ikut terhapus karena
--    fk_payroll_item_header memakai ON DELETE CASCADE. Setelah approved atau
--    paid, koreksi dilakukan lewat payroll susulan di periode berikutnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
