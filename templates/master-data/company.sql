-- ============================================================================
-- COMPANY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master perusahaan (legal entity) untuk aplikasi multi-company:
--              identitas hukum dan pajak (NPWP, NIB, status PKP), alamat
--              kantor terdaftar, kontak dan mata uang pembukuan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel company dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              company: di katalog ini 1 foreign key, di tabel branch. Skrip
--              ini tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS company CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: company
-- Description: Badan usaha yang memiliki pembukuan dan NPWP sendiri
-- ----------------------------------------------------------------------------
CREATE TABLE company (
    company_id         VARCHAR(36) PRIMARY KEY,
    company_code       VARCHAR(20) NOT NULL,
    company_name       VARCHAR(100) NOT NULL,
    npwp               VARCHAR(20),
    nib                VARCHAR(20),
    is_pkp             BOOLEAN NOT NULL DEFAULT FALSE,
    address            VARCHAR(255),
    city_code          VARCHAR(20),
    postal_code        VARCHAR(10),
    phone              VARCHAR(20),
    email              VARCHAR(100),
    base_currency_code VARCHAR(10) NOT NULL DEFAULT 'IDR',
    is_active          BOOLEAN NOT NULL DEFAULT TRUE,
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_company_code UNIQUE (company_code),
    CONSTRAINT uq_company_npwp UNIQUE (npwp)
);

CREATE INDEX idx_company_name ON company(company_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   company_code       : kode perusahaan (COMP-001), unik
--   company_name       : nama resmi sesuai akta pendirian, termasuk bentuk
--                        badan usaha (PT, CV) dan Tbk bila ada
--   npwp               : NPWP badan 16 digit tanpa tanda baca
--                        (0012345678012000); unik, karena satu NPWP adalah
--                        satu wajib pajak. Lihat catatan tentang NPWP lama
--   nib                : Nomor Induk Berusaha dari OSS, 13 digit; pengganti
--                        TDP dan SIUP
--   is_pkp             : TRUE bila perusahaan dikukuhkan sebagai Pengusaha
--                        Kena Pajak dan wajib menerbitkan faktur pajak (PPN)
--                        atas penjualannya
--   address            : alamat kantor terdaftar (domisili) sesuai NPWP;
--                        alamat cabang disimpan di master branch
--   city_code          : kode kota dari master city (3171 Jakarta Pusat),
--                        tanpa foreign key; provinsi diturunkan dari kota
--   base_currency_code : mata uang pembukuan (kode dari master currency)
--   is_active          : FALSE untuk entitas yang sudah dibubarkan atau
--                        digabung; data historisnya tetap tersimpan
--
-- Tabel referensi contoh data (identitas dan pajak):
--
-- +--------------+--------------------------+------------------+---------------+--------+
-- | company_code | company_name             | npwp             | nib           | is_pkp |
-- +--------------+--------------------------+------------------+---------------+--------+
-- | COMP-001     | PT Sinar Niaga Nusantara | 0012345678012000 | 9120001234567 | true   |
-- | COMP-002     | PT Sinar Kayu Lestari    | 0023456789614000 | 9120002345678 | true   |
-- | COMP-003     | CV Sinar Niaga Bali      | 0034567890901000 | 8120003456789 | false  |
-- +--------------+--------------------------+------------------+---------------+--------+
--
-- Tabel referensi contoh data (alamat dan kontak):
--
-- +--------------+---------------------------------+-----------+-------------+----------------+-------------------------+
-- | company_code | address                         | city_code | postal_code | phone          | email                   |
-- +--------------+---------------------------------+-----------+-------------+----------------+-------------------------+
-- | COMP-001     | Jl. Kebon Sirih No. 45, Menteng |      3171 |       10340 | 021-0000-0001  | info@sinarniaga.example |
-- | COMP-002     | Jl. Rungkut Industri III No. 18 |      3578 |       60293 | 031-0000-0002  | admin@sinarkayu.example |
-- | COMP-003     | Jl. Teuku Umar No. 88           |      5171 |       80113 | 0361-0000-0003 | bali@sinarniaga.example |
-- +--------------+---------------------------------+-----------+-------------+----------------+-------------------------+
--
-- COMP-001 adalah perusahaan yang dipakai semua contoh data template lain
-- (cabang BR-JKT-01, BR-SBY-01, BR-BDG-01, karyawan, customer, dokumen
-- transaksi). COMP-002 adalah anak usaha produksi furnitur di Surabaya dan
-- COMP-003 contoh badan usaha kecil yang belum dikukuhkan sebagai PKP: faktur
-- penjualannya tanpa PPN.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Sejak 2024 DJP memakai NPWP 16 digit: untuk wajib pajak badan berupa
--    angka 0 diikuti 15 digit NPWP lama (01.234.567.8-012.000 menjadi
--    0012345678012000), untuk orang pribadi penduduk berupa NIK. Kolom npwp
--    menyimpan bentuk 16 digit; bentuk 15 digit hanya tersisa di dokumen lama
--    yang menyimpan nomor seperti tercetak. Tempat usaha (kantor pusat dan
--    cabang) dikenali dengan NITKU di master branch.
-- 2. npwp dibuat unik tetapi boleh kosong (NULL) untuk entitas yang NPWP-nya
--    belum terbit; PostgreSQL mengizinkan banyak NULL dalam kunci unik.
-- 3. Tabel lain yang memerlukan perusahaan memakai company_id sebagai foreign
--    key (branch.company_id dengan ON DELETE RESTRICT): perusahaan yang masih
--    punya cabang tidak bisa dihapus. Nonaktifkan dengan is_active = FALSE.
-- 4. base_currency_code tidak boleh diubah setelah ada jurnal; perubahan mata
--    uang pembukuan berarti migrasi saldo, bukan sekadar edit master.
-- 5. is_pkp menentukan apakah dokumen penjualan memakai kode pajak PPN12 atau
--    tanpa pajak; tanggal pengukuhan PKP dan pengaturan faktur pajak lain
--    disimpan di pengaturan pajak, bukan di master ini.
-- 6. city_code dan base_currency_code adalah kode tanpa foreign key agar
--    master perusahaan bisa di-seed lebih dulu saat instalasi; aplikasi
--    memvalidasi kode itu terhadap master city dan currency.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
