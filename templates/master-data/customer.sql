-- ============================================================================
-- CUSTOMER TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master customer perorangan dan perusahaan: identitas pajak
--              (NPWP, status PKP), alamat, kelompok harga, limit kredit,
--              termin pembayaran, mata uang dan sales penanggung jawab.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel customer dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              customer: di katalog ini 13 foreign key, di tabel quotation,
--              sales_order, sales_invoice, cash_receipt, pos_transaction,
--              reservation, booking_schedule, appointment, project,
--              voucher_issuance, customer_complaint, service_ticket,
--              customer_feedback. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS customer CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: customer
-- Description: Pelanggan yang menerima penawaran, pesanan dan faktur
-- ----------------------------------------------------------------------------
CREATE TABLE customer (
    customer_id         VARCHAR(36) PRIMARY KEY,
    customer_code       VARCHAR(20) NOT NULL,
    customer_name       VARCHAR(100) NOT NULL,
    customer_type       VARCHAR(20) NOT NULL DEFAULT 'company',
    customer_group      VARCHAR(20) NOT NULL DEFAULT 'retail',
    npwp                VARCHAR(20),
    nitku               VARCHAR(30),
    is_pkp              BOOLEAN NOT NULL DEFAULT FALSE,
    phone               VARCHAR(20),
    email               VARCHAR(100),
    address             VARCHAR(255),
    city_code           VARCHAR(20),
    postal_code         VARCHAR(10),
    credit_limit        NUMERIC(15,2) NOT NULL DEFAULT 0,
    payment_term_days   INTEGER NOT NULL DEFAULT 0,
    currency_code       VARCHAR(10) NOT NULL DEFAULT 'IDR',
    sales_employee_code VARCHAR(20),
    notes               VARCHAR(255),
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_customer_code UNIQUE (customer_code),
    CONSTRAINT chk_customer_type CHECK (customer_type IN ('individual', 'company')),
    CONSTRAINT chk_customer_group CHECK (customer_group IN ('retail', 'wholesale', 'reseller', 'corporate')),
    CONSTRAINT chk_customer_credit_limit CHECK (credit_limit >= 0),
    CONSTRAINT chk_customer_payment_term CHECK (payment_term_days >= 0)
);

CREATE INDEX idx_customer_name ON customer(customer_name);
CREATE INDEX idx_customer_group ON customer(customer_group);
CREATE INDEX idx_customer_city ON customer(city_code);
CREATE INDEX idx_customer_sales_employee ON customer(sales_employee_code);
CREATE INDEX idx_customer_npwp ON customer(npwp);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   customer_code       : kode customer format CUST-NNNN, unik; dicetak di
--                         faktur dan dipakai sebagai kunci impor data
--   customer_name       : nama badan usaha lengkap dengan bentuknya (PT, CV),
--                         atau nama lengkap untuk perorangan
--   customer_type       : individual (perorangan) atau company (badan usaha)
--   customer_group      : kelompok harga dan diskon: retail, wholesale,
--                         reseller atau corporate
--   npwp                : NPWP 16 digit tanpa tanda baca untuk faktur pajak
--                         keluaran (badan: angka 0 diikuti 15 digit NPWP
--                         lama); untuk perorangan NIK, kosong untuk pembeli
--                         tanpa identitas pajak
--   nitku               : NITKU tempat usaha pembeli yang dicetak di faktur
--                         pajak (bentuknya seperti branch.nitku); kosong bila
--                         pembeli tidak memberikannya
--   is_pkp              : TRUE bila customer PKP dan akan mengkreditkan PPN
--                         dari faktur kita
--   city_code           : kota alamat penagihan (kode dari master city)
--   credit_limit        : batas piutang terbuka yang boleh dimiliki customer;
--                         0 berarti hanya boleh transaksi tunai atau bayar di
--                         muka
--   payment_term_days   : termin pembayaran default (hari sejak tanggal
--                         faktur); 0 berarti tunai. Dokumen boleh memakai
--                         termin lain
--   currency_code       : mata uang default dokumen penjualan untuk customer
--                         ini
--   sales_employee_code : sales penanggung jawab akun (employee_code); dipakai
--                         untuk laporan pencapaian dan komisi
--
-- Tabel referensi contoh data (identitas):
--
-- +---------------+---------------------------+---------------+----------------+------------------+------------------------+--------+-----------+
-- | customer_code | customer_name             | customer_type | customer_group | npwp             | nitku                  | is_pkp | city_code |
-- +---------------+---------------------------+---------------+----------------+------------------+------------------------+--------+-----------+
-- | CUST-0001     | PT Maju Bersama Sejahtera | company       | corporate      | 0019876543071000 | 0019876543071000000000 | true   |      3171 |
-- | CUST-0002     | CV Sumber Rejeki          | company       | wholesale      | 0028765432609000 | 0028765432609000000000 | true   |      3578 |
-- | CUST-0003     | Budi Santoso              | individual    | retail         | 3273012505870003 | (kosong)               | false  |      3273 |
-- | CUST-0004     | Toko Berkah Jaya          | company       | reseller       | 0037654321423000 | 0037654321423000000000 | false  |      3273 |
-- | CUST-0005     | Orchid Trading Pte Ltd    | company       | corporate      | (kosong)         | (kosong)               | false  | (kosong)  |
-- +---------------+---------------------------+---------------+----------------+------------------+------------------------+--------+-----------+
--
-- Tabel referensi contoh data (syarat dagang dan kontak):
--
-- +---------------+--------------+-------------------+---------------+---------------------+----------------+
-- | customer_code | credit_limit | payment_term_days | currency_code | sales_employee_code | phone          |
-- +---------------+--------------+-------------------+---------------+---------------------+----------------+
-- | CUST-0001     |  50000000.00 |                30 | IDR           | EMP-0001            | 021-0000-0101  |
-- | CUST-0002     |  25000000.00 |                14 | IDR           | EMP-0001            | 031-0000-0102  |
-- | CUST-0003     |         0.00 |                 0 | IDR           | (kosong)            | 0812-0000-0103 |
-- | CUST-0004     |  10000000.00 |                 7 | IDR           | EMP-0001            | 022-0000-0104  |
-- | CUST-0005     |         0.00 |                 0 | SGD           | EMP-0001            | +65-0000-0105  |
-- +---------------+--------------+-------------------+---------------+---------------------+----------------+
--
-- Tabel referensi contoh data (alamat penagihan):
--
-- +---------------+---------------------------------+-------------+
-- | customer_code | address                         | postal_code |
-- +---------------+---------------------------------+-------------+
-- | CUST-0001     | Jl. Gajah Mada No. 112, Gambir  |       10130 |
-- | CUST-0002     | Jl. Rungkut Madya No. 9         |       60293 |
-- | CUST-0003     | Jl. Cihampelas No. 140          |       40131 |
-- | CUST-0004     | Jl. Otto Iskandardinata No. 312 |       40251 |
-- | CUST-0005     | 10 Anson Road #12-05, Singapore |      079903 |
-- +---------------+---------------------------------+-------------+
--
-- CUST-0002 pindah kantor pada 2026-05-25: faktur INV-202605-0002 yang terbit
-- sebelumnya tetap memuat alamat lama Jl. Kembang Jepun No. 56 seperti
-- tercetak.
--
-- CUST-0001 sampai CUST-0004 dipakai contoh data quotation, sales_order dan
-- sales_invoice. CUST-0003 adalah pembeli perorangan tanpa limit: setiap
-- pesanan dibayar tunai. CUST-0005 adalah customer ekspor di Singapura yang
-- membayar di muka dalam SGD; faktur ekspornya memakai PPN 0%.
--
-- Contoh pemeriksaan limit: CUST-0004 punya piutang terbuka 7250000.00 dan
-- membuat pesanan baru 3330000.00; 7250000.00 + 3330000.00 = 10580000.00 >
-- 10000000.00, maka pesanan ditahan sampai disetujui Sales Manager atau
-- piutang lama dibayar.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Dokumen penjualan (quotation, sales_order, sales_invoice, cash_receipt)
--    memakai customer_id sebagai foreign key dengan ON DELETE RESTRICT:
--    customer yang pernah bertransaksi tidak bisa dihapus. Set is_active =
--    FALSE untuk customer yang tidak aktif lagi.
-- 2. Piutang terbuka tidak disimpan di tabel ini: hitung dari faktur yang
--    belum lunas (total faktur dikurangi pembayaran) saat pesanan dibuat, agar
--    tidak ada saldo yang tidak sinkron dengan dokumennya.
-- 3. npwp sengaja tidak unik: satu badan usaha bisa terdaftar sebagai beberapa
--    customer (misalnya per alamat kirim atau per divisi) dengan NPWP yang
--    sama.
-- 4. Alamat kirim yang lebih dari satu disimpan di tabel customer_address
--    terpisah; address di sini adalah alamat penagihan sesuai NPWP yang
--    dicetak di faktur pajak. Faktur menyalin nama, NPWP, NITKU dan alamat
--    pembeli ke kolom buyer_* miliknya, sehingga perubahan master sesudahnya
--    tidak mengubah faktur yang sudah terbit.
-- 5. city_code, currency_code dan sales_employee_code adalah kode tanpa
--    foreign key; aplikasi memvalidasinya. Pergantian sales tidak mengubah
--    dokumen lama karena dokumen menyimpan sales-nya sendiri.
-- 6. Data customer perorangan (nama, NIK, telepon, email) adalah data pribadi:
--    batasi akses dan jangan ekspor ke pihak lain tanpa dasar yang sah.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
