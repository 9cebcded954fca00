-- ============================================================================
-- ASSET ASSIGNMENT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Serah terima aset perusahaan ke karyawan (laptop, kendaraan,
--              mesin): tanggal serah, rencana dan tanggal kembali, kondisi
--              saat diserahkan dan saat dikembalikan, serta aset yang hilang.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel asset_assignment dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke asset_assignment: di katalog ini tidak ada, tetapi
--              tabel Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master asset dan employee harus sudah ada sebelum script
-- ini dijalankan. Urutan insert: aset didaftarkan di master asset lebih dulu,
-- lalu baris serah terima dibuat saat aset diserahkan ke karyawan.
--
-- Aset dan karyawan yang punya riwayat serah terima tidak bisa dihapus
-- (RESTRICT): riwayat ini adalah bukti tanggung jawab atas aset. Karyawan yang
-- keluar dinonaktifkan setelah semua asetnya berstatus returned atau lost.
-- Satu baris mewakili satu kali serah terima; pengembalian mengisi baris yang
-- sama, bukan membuat baris baru.
--
-- Relasi:
--   asset_id → asset.asset_id (RESTRICT, NOT NULL)
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS asset_assignment CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: asset_assignment
-- Description: Riwayat serah terima dan pengembalian aset oleh karyawan
-- ----------------------------------------------------------------------------
CREATE TABLE asset_assignment (
    asset_assignment_id  VARCHAR(36) PRIMARY KEY,
    assignment_number    VARCHAR(20) NOT NULL,
    assigned_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    expected_return_date DATE,
    returned_date        DATE,
    asset_id             VARCHAR(36) NOT NULL,
    employee_id          VARCHAR(36) NOT NULL,
    condition_on_assign  VARCHAR(20) NOT NULL DEFAULT 'good',
    condition_on_return  VARCHAR(20),
    status               VARCHAR(20) NOT NULL DEFAULT 'assigned',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_asset_assignment_number UNIQUE (assignment_number),
    CONSTRAINT chk_asset_assignment_condition_assign CHECK (condition_on_assign IN ('new', 'good', 'fair', 'poor', 'damaged')),
    CONSTRAINT chk_asset_assignment_condition_return CHECK (condition_on_return IN ('new', 'good', 'fair', 'poor', 'damaged')),
    CONSTRAINT chk_asset_assignment_status CHECK (status IN ('assigned', 'returned', 'lost')),

    CONSTRAINT fk_asset_assignment_asset FOREIGN KEY (asset_id)
        REFERENCES asset(asset_id) ON DELETE RESTRICT,
    CONSTRAINT fk_asset_assignment_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_asset_assignment_asset ON asset_assignment(asset_id);
CREATE INDEX idx_asset_assignment_employee_status ON asset_assignment(employee_id, status);
CREATE INDEX idx_asset_assignment_assigned_date ON asset_assignment(assigned_date);
CREATE INDEX idx_asset_assignment_status ON asset_assignment(status);
CREATE INDEX idx_asset_assignment_expected_return ON asset_assignment(expected_return_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   assignment_number    : nomor serah terima, format AAS-YYYYMM-NNNN, unik
--   expected_return_date : rencana tanggal kembali untuk peminjaman sementara
--                          (kendaraan, proyektor); kosong untuk aset kerja
--                          tetap seperti laptop
--   returned_date        : tanggal aset benar-benar dikembalikan; kosong
--                          selama status assigned atau lost
--   asset_id             : aset yang diserahkan (kode di master asset)
--   condition_on_assign  : kondisi saat diserahkan: new, good, fair, poor,
--                          damaged
--   condition_on_return  : kondisi saat dikembalikan, nilai yang sama; kosong
--                          sampai aset kembali
--   notes                : catatan kerusakan, kelengkapan (charger, kunci
--                          cadangan) atau keperluan peminjaman
--
-- Status workflow:
--   assigned → aset sedang dipegang karyawan; aset yang sama tidak boleh
--              diserahkan ke orang lain
--   returned → aset sudah kembali; returned_date dan condition_on_return wajib
--              terisi
--   lost     → aset hilang saat dipegang karyawan; proses klaim atau
--              penghapusan aset dilanjutkan di master asset
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   asset    : AST-0001, AST-0002, AST-0003
--   employee : EMP-0001, EMP-0002, EMP-0003, EMP-0006, EMP-0007
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-------------------+---------------+----------------------+---------------+----------+----------+---------------------+----------+
-- | assignment_number | assigned_date | expected_return_date | returned_date | asset    | employee | condition_on_return | status   |
-- +-------------------+---------------+----------------------+---------------+----------+----------+---------------------+----------+
-- | AAS-202605-0001   | 2026-05-04    | (kosong)             | 2026-05-15    | AST-0001 | EMP-0002 | good                | returned |
-- | AAS-202605-0002   | 2026-05-05    | (kosong)             | (kosong)      | AST-0002 | EMP-0006 | (kosong)            | assigned |
-- | AAS-202605-0003   | 2026-05-06    | 2026-05-08           | 2026-05-08    | AST-0003 | EMP-0003 | fair                | returned |
-- | AAS-202605-0004   | 2026-05-18    | (kosong)             | (kosong)      | AST-0001 | EMP-0007 | (kosong)            | assigned |
-- | AAS-202605-0005   | 2026-05-20    | 2026-05-22           | (kosong)      | AST-0003 | EMP-0001 | (kosong)            | assigned |
-- +-------------------+---------------+----------------------+---------------+----------+----------+---------------------+----------+
--
-- AST-0001 berpindah tangan: dipakai EMP-0002 untuk closing bulan sampai
-- 2026-05-15, lalu diserahkan ke EMP-0007 untuk tim implementasi
-- PRJ-202605-0001. AAS-202605-0003 kembali dengan notes "Baret di bumper
-- belakang", sehingga AAS-202605-0005 menyerahkan mobil yang sama dengan
-- kondisi fair. AAS-202605-0005 sudah lewat expected_return_date dan muncul di
-- laporan aset terlambat kembali.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu aset hanya boleh punya satu baris assigned pada satu waktu. Aturan
--    ini tidak bisa ditulis sebagai UNIQUE (baris returned memakai aset yang
--    sama); saat menyerahkan aset, kunci baris aset dengan SELECT ... FOR
--    UPDATE lalu pastikan tidak ada serah terima assigned untuk aset itu.
-- 2. Aturan returned_date >= assigned_date dan expected_return_date >=
--    assigned_date melibatkan dua kolom sehingga tidak ditulis sebagai CHECK;
--    validasi di aplikasi.
-- 3. Saat status menjadi returned, isi returned_date dan condition_on_return
--    dalam update yang sama. Kondisi poor atau damaged sebaiknya langsung
--    membuat jadwal perbaikan di asset_maintenance.
-- 4. Status lost tidak menghapus aset: bagian finance memproses penghapusan
--    (write-off) di master asset dan jurnal, dan HR mencatat tanggung jawab
--    karyawan bila ada.
-- 5. Laporan clearance karyawan yang keluar memakai
--    idx_asset_assignment_employee_status: semua baris karyawan itu harus
--    returned atau lost sebelum status karyawan dinonaktifkan.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
